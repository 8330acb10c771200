#include "host/teletext/page_store.h"

#include <cstring>

namespace {

bool before(const ReceivedPage& a, uint16_t pageCode, int subpage) {
    if (a.pageCode != pageCode) return a.pageCode < pageCode;
    return subpageOfSubcode(a.subcode) < subpage;
}

}  // namespace

void storePage(PageStore* store, const ReceivedPage& page) {
    store->last = page;
    store->haveLast = true;
    int subpage = subpageOfSubcode(page.subcode);
    size_t at = 0;
    while (at < store->pages.size() && before(store->pages[at], page.pageCode, subpage)) at++;
    if (at < store->pages.size() && store->pages[at].pageCode == page.pageCode &&
        subpageOfSubcode(store->pages[at].subcode) == subpage) {
        ReceivedPage& kept = store->pages[at];
        if (page.erase) {
            kept = page;
            return;
        }
        ReceivedPage merged = page;
        for (int r = 0; r < TELETEXT_TEXT_ROWS; r++)
            if (!(page.rowsPresent & (1u << r)) && (kept.rowsPresent & (1u << r)))
                std::memcpy(merged.rows[r], kept.rows[r], TELETEXT_ROW_CHARS);
        merged.rowsPresent |= kept.rowsPresent;
        kept = merged;
        return;
    }
    if (store->pages.size() >= PAGE_STORE_MAX) return;
    store->pages.insert(store->pages.begin() + long(at), page);
}

std::vector<size_t> subpagesOf(const PageStore& store, uint16_t pageCode) {
    std::vector<size_t> out;
    for (size_t i = 0; i < store.pages.size(); i++)
        if (store.pages[i].pageCode == pageCode) out.push_back(i);
    return out;
}

const ReceivedPage* findSubpage(const PageStore& store, uint16_t pageCode, int subpage) {
    for (const ReceivedPage& p : store.pages)
        if (p.pageCode == pageCode && subpageOfSubcode(p.subcode) == subpage) return &p;
    return nullptr;
}

void storePageSink(void* context, const ReceivedPage& page) { storePage(static_cast<PageStore*>(context), page); }
