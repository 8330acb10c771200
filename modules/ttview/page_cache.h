// A teletext window's page cache: one block of 96400 bytes in expanded or extended memory,
// an index of 100 entries of 4 bytes (page number, 16-bit, 0 for a free entry; channel, 8-bit;
// subpage, 8-bit) and then the 100 page texts of 960 bytes, entry i describing text i.
#pragma once
#include <cstdint>

#include "module/host_block.h"
#include "module/view_codecs.h"

constexpr int PAGE_CACHE_ENTRIES = 100;
constexpr uint32_t PAGE_CACHE_ENTRY_SIZE = 4;
constexpr uint32_t PAGE_CACHE_INDEX_SIZE = PAGE_CACHE_ENTRIES * PAGE_CACHE_ENTRY_SIZE;
constexpr uint32_t PAGE_CACHE_SIZE = PAGE_CACHE_INDEX_SIZE + PAGE_CACHE_ENTRIES * TELETEXT_PAGE_SIZE;
constexpr int CHANNEL_UNKNOWN = 255;
constexpr int MEMORY_EMS = 0, MEMORY_XMS = 1;

struct PageCacheEntry {
    uint16_t page;
    uint8_t channel;
    uint8_t subpage;
};

// The memory type of a new cache block by the options and the host's memory: EMS first,
// then XMS; -1 when neither may be used.
int pageCacheMemoryType(const HostBlock* hb);
// Gives the window its cache block when it has none yet and the options allow one, with a
// cleared index. False (after a beep) when the allocation failed.
bool createPageCache(HostBlock* hb, TeletextView* v);
// The entry that a page takes: the one holding this page, channel and subpage, else the
// first free one, else entry 0.
int cacheStoreSlot(const PageCacheEntry index[PAGE_CACHE_ENTRIES], int page, int channel, int subpage);
// The entry of a wanted page on a channel (any subpage when subpage is 0), searched up to the
// first free entry; -1 when there is none.
int cacheFindSlot(const PageCacheEntry index[PAGE_CACHE_ENTRIES], int page, int channel, int subpage);
// Writes the window's page text into its cache.
void storeCachedPage(HostBlock* hb, TeletextView* v, int page, int channel, int subpage);
// Copies a cached page into the window's page text; false when it is not cached.
bool loadCachedPage(HostBlock* hb, TeletextView* v, int page, int channel, int subpage);
