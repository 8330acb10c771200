#include "host/teletext/definition_pages.h"

void keepEnabledPage(const TeletextPageDefinition& page, std::vector<TeletextPageDefinition>* pages, bool* overflow) {
    if (!teletextPageEnabled(page.header)) return;
    if (pages->size() >= CAPTURE_REFRESH_TABLE_SIZE) {
        *overflow = true;
        return;
    }
    pages->push_back(page);
}

DefinitionsStatus decodeCaptureDefinitions(const uint8_t* data, size_t size, std::vector<TeletextPageDefinition>* pages,
                                           bool* overflow) {
    pages->clear();
    *overflow = false;
    uint32_t count = 0;
    TeletextDefStatus st = decodeTeletextDefHeader(data, size, size, &count);
    if (st == TELETEXT_DEF_INVALID) return DEFINITIONS_INVALID;
    if (st == TELETEXT_DEF_INCOMPATIBLE) return DEFINITIONS_INCOMPATIBLE;
    TeletextPageDefinition page;
    for (uint32_t p = 0; p < count; p++) {
        uint64_t at = teletextPageBlockOffset(p);
        if (at + TELETEXT_PAGE_BLOCK_SIZE > size) return DEFINITIONS_INVALID;
        decodeTeletextPageBlock(data + at, &page);
        keepEnabledPage(page, pages, overflow);
    }
    return DEFINITIONS_OK;
}
