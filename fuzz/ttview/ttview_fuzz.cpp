// Feeds arbitrary bytes as a received teletext page (and a restored window's view) to the
// viewer's page rules: every cell must come out as a blank, a character of 32 and up or a
// mosaic glyph of 1 to 64 in palette colours; a click, the subpage steps and the print file
// name must stay within their ranges.
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "ttview/page_rules.h"

namespace {

bool paletteColour(uint8_t c) {
    for (int i = 0; i < 8; i++)
        if (c == teletextPaletteColour(i)) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    uint8_t page[TELETEXT_PAGE_SIZE];
    std::memset(page, ' ', sizeof page);
    std::memcpy(page, data, size < sizeof page ? size : sizeof page);
    static TeletextCell cells[TELETEXT_PAGE_SIZE];
    for (bool hidden : {false, true}) {
        renderTeletextPage(page, hidden, cells);
        for (const TeletextCell& c : cells) {
            if (!paletteColour(c.ink) || !paletteColour(c.paper)) std::abort();
            if (c.kind == CELL_CHAR && c.code < 32) std::abort();
            if (c.kind == CELL_MOSAIC && (c.code < 1 || c.code > 64)) std::abort();
            if (c.kind > CELL_MOSAIC) std::abort();
        }
    }
    for (int r = 0; r < TELETEXT_ROWS; r++)
        for (int col = -1; col <= TELETEXT_COLUMNS; col++) {
            int n = pageNumberAt(page + r * TELETEXT_COLUMNS, col);
            if (n != 0 && (n < TELETEXT_FIRST_PAGE || n > TELETEXT_LAST_PAGE)) std::abort();
        }
    for (int subpage : {0, 1, 2, 31, 32, 33, 65535}) {
        int p = previousSubpage(subpage, page), n = nextSubpage(subpage, page);
        if (p != -1 && (p < 1 || p > 65534)) std::abort();
        if (n != -1 && (n < 1 || n > TELETEXT_LAST_SUBPAGE)) std::abort();
    }
    char name[13];
    printFileName(page, name);
    if (std::strlen(name) != 9 || std::strcmp(name + 5, ".PRN") != 0) std::abort();
    if (size >= 6) {
        TeletextView v{};
        std::memcpy(&v.stateWord, data, 2);
        std::memcpy(&v.subpage, data + 2, 2);
        std::memcpy(&v.previousPage, data + 4, 2);
        checkViewPages(&v);
        int shown = viewPage(v), previous = viewPreviousPage(v);
        if (shown < TELETEXT_FIRST_PAGE || shown > TELETEXT_LAST_PAGE) std::abort();
        if (previous && (previous < TELETEXT_FIRST_PAGE || previous > TELETEXT_LAST_PAGE)) std::abort();
        if (v.subpage > TELETEXT_LAST_SUBPAGE) std::abort();
    }
    return 0;
}
