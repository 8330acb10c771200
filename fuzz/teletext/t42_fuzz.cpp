// Feeds arbitrary bytes as a T42 packet stream, whole and in pieces as a live channel gives
// them, into the page store, and builds the page text of every page kept.
#include <cstddef>
#include <cstdint>

#include "host/teletext/page_store.h"
#include "host/teletext/page_text.h"
#include "host/teletext/t42_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PageStore store;
    t42DecodeAll(data, size, storePageSink, &store);
    static T42Decoder decoder;
    t42Reset(&decoder);
    for (size_t at = 0; size - at >= T42_PACKET_SIZE; at += T42_PACKET_SIZE) t42Feed(&decoder, data + at, storePageSink, &store);
    t42Finish(&decoder, storePageSink, &store);
    uint8_t text[PAGE_TEXT_SIZE];
    for (const ReceivedPage& p : store.pages) {
        buildPageText(p, text);
        (void)subpagesOf(store, p.pageCode);
        (void)findSubpage(store, p.pageCode, subpageOfSubcode(p.subcode));
    }
    return 0;
}
