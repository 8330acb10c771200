// Feeds arbitrary bytes as a TTI page file into the page store and builds the page text of
// every page kept.
#include <cstddef>
#include <cstdint>

#include "host/teletext/page_store.h"
#include "host/teletext/page_text.h"
#include "host/teletext/tti_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PageStore store;
    ttiDecode(data, size, storePageSink, &store);
    uint8_t text[PAGE_TEXT_SIZE];
    for (const ReceivedPage& p : store.pages) buildPageText(p, text);
    return 0;
}
