#include "ttview/page_cache.h"

#include "objfile/byte_order.h"

namespace {

int memoryType(const TeletextView& v) { return v.stateWord & TELETEXT_CACHE_TYPE_MASK; }

bool readIndex(HostBlock* hb, const TeletextView& v, PageCacheEntry index[PAGE_CACHE_ENTRIES]) {
    uint8_t bytes[PAGE_CACHE_INDEX_SIZE];
    if (hb->services.mem_read(PAGE_CACHE_INDEX_SIZE, v.cacheHandle, 0, bytes, memoryType(v)) != 0) return false;
    for (int i = 0; i < PAGE_CACHE_ENTRIES; i++) {
        const uint8_t* e = bytes + i * PAGE_CACHE_ENTRY_SIZE;
        index[i] = {readLe16(e), e[2], e[3]};
    }
    return true;
}

uint32_t textOffset(int slot) { return PAGE_CACHE_INDEX_SIZE + uint32_t(slot) * TELETEXT_PAGE_SIZE; }

}  // namespace

int pageCacheMemoryType(const HostBlock* hb) {
    if (configUseEms(hb->config) && (hb->stateWord & STATE_EMS_AVAILABLE)) return MEMORY_EMS;
    if (configUseXms(hb->config) && (hb->stateWord & STATE_XMS_AVAILABLE)) return MEMORY_XMS;
    return -1;
}

bool createPageCache(HostBlock* hb, TeletextView* v) {
    const HostServices& s = hb->services;
    if (v->cacheHandle) return true;
    int type = pageCacheMemoryType(hb);
    if (type < 0) return true;
    hb->memoryError = 0;
    int handle = s.mem_alloc(PAGE_CACHE_SIZE, type);
    if (!handle || hb->memoryError) {
        if (handle) s.mem_free(handle, type);
        s.beep();
        return false;
    }
    uint8_t clear[PAGE_CACHE_INDEX_SIZE] = {};
    if (s.mem_write(PAGE_CACHE_INDEX_SIZE, handle, 0, clear, type) != 0) {
        s.mem_free(handle, type);
        s.beep();
        return false;
    }
    v->cacheHandle = uint16_t(handle);
    v->stateWord = uint16_t((v->stateWord & ~TELETEXT_CACHE_TYPE_MASK) | type);
    return true;
}

int cacheStoreSlot(const PageCacheEntry index[PAGE_CACHE_ENTRIES], int page, int channel, int subpage) {
    for (int i = 0; i < PAGE_CACHE_ENTRIES; i++) {
        if (index[i].page == 0) return i;
        if (index[i].page == page && index[i].channel == channel && index[i].subpage == subpage) return i;
    }
    return 0;
}

int cacheFindSlot(const PageCacheEntry index[PAGE_CACHE_ENTRIES], int page, int channel, int subpage) {
    for (int i = 0; i < PAGE_CACHE_ENTRIES; i++) {
        if (index[i].page == 0) return -1;
        if (index[i].page == page && index[i].channel == channel && (subpage == 0 || index[i].subpage == subpage))
            return i;
    }
    return -1;
}

void storeCachedPage(HostBlock* hb, TeletextView* v, int page, int channel, int subpage) {
    PageCacheEntry index[PAGE_CACHE_ENTRIES];
    if (!v->cacheHandle || page == 0 || !readIndex(hb, *v, index)) return;
    int slot = cacheStoreSlot(index, page, channel, subpage);
    uint8_t entry[PAGE_CACHE_ENTRY_SIZE];
    writeLe16(entry, uint16_t(page));
    entry[2] = uint8_t(channel);
    entry[3] = uint8_t(subpage);
    const HostServices& s = hb->services;
    s.mem_write(TELETEXT_PAGE_SIZE, v->cacheHandle, textOffset(slot), v->pageText, memoryType(*v));
    s.mem_write(PAGE_CACHE_ENTRY_SIZE, v->cacheHandle, uint32_t(slot) * PAGE_CACHE_ENTRY_SIZE, entry, memoryType(*v));
}

bool loadCachedPage(HostBlock* hb, TeletextView* v, int page, int channel, int subpage) {
    PageCacheEntry index[PAGE_CACHE_ENTRIES];
    if (!v->cacheHandle || !readIndex(hb, *v, index)) return false;
    int slot = cacheFindSlot(index, page, channel, subpage);
    if (slot < 0) return false;
    return hb->services.mem_read(TELETEXT_PAGE_SIZE, v->cacheHandle, textOffset(slot), v->pageText, memoryType(*v)) == 0;
}
