// The pages received on one channel, each page and subcode once, in order of page code and
// subpage. A page sent again replaces the one kept; one sent without the erase bit keeps
// the rows it did not send from the one kept.
#pragma once
#include <cstddef>
#include <vector>

#include "host/teletext/received_page.h"

// Pages kept per channel at most; further new pages are not kept.
constexpr size_t PAGE_STORE_MAX = 4096;

struct PageStore {
    std::vector<ReceivedPage> pages;
    ReceivedPage last;  // the page received last, for its header
    bool haveLast = false;
};

void storePage(PageStore* store, const ReceivedPage& page);
// The indexes of a page's subpages, in order.
std::vector<size_t> subpagesOf(const PageStore& store, uint16_t pageCode);
// The page with that page code and subpage number, or null.
const ReceivedPage* findSubpage(const PageStore& store, uint16_t pageCode, int subpage);
// A PageSink that stores into the PageStore given as context.
void storePageSink(void* context, const ReceivedPage& page);
