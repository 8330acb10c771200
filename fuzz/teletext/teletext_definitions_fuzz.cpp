// Feeds arbitrary bytes as TQ_TT.DEF to the capture's reader, then looks every enabled item
// up on a page text taken from the start of the input and reads its price, as a capture
// pass does. A page block read must encode back to the same decoded page.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "host/teletext/definition_pages.h"
#include "host/teletext/price_reading.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<TeletextPageDefinition> pages;
    bool overflow = false;
    decodeCaptureDefinitions(data, size, &pages, &overflow);
    uint8_t text[PAGE_TEXT_SIZE];
    std::memset(text, ' ', sizeof text);
    std::memcpy(text, data, size < sizeof text ? size : sizeof text);
    static uint8_t block[TELETEXT_PAGE_BLOCK_SIZE];
    for (const TeletextPageDefinition& page : pages) {
        for (int i = 0; i < TELETEXT_ITEM_COUNT; i++) {
            const TeletextItem& item = page.items[i];
            if (!item.enabled) continue;
            int row = findRecognitionRow(text, item.recognition);
            std::string price;
            if (row >= 0) readItemPrice(text, row, item, &price);
        }
        encodeTeletextPageBlock(page, block);
        static TeletextPageDefinition back;
        decodeTeletextPageBlock(block, &back);
        if (std::memcmp(&back.header.flags, &page.header.flags, sizeof page.header.flags) != 0 ||
            std::strcmp(back.objectFiles[199], page.objectFiles[199]) != 0 ||
            std::strcmp(back.items[0].recognition, page.items[0].recognition) != 0)
            std::abort();
    }
    return 0;
}
