#include "editor/cell_text.h"

#include <cstdio>
#include <cstring>

#include "editor/editor_texts.h"
#include "editor/entry_rules.h"
#include "objfile/price.h"

int32_t priceIndex(const ObjectSet* set, const ObjectRecord* object, int row) {
    return int32_t(set->firstRowPos - object->firstPos) + row;
}

bool indexInside(const ObjectRecord* object, int32_t index) {
    return object && object->prices && index >= 0 && index < int32_t(object->dayCount);
}

bool cellFilled(const ObjectRecord* object, int32_t index) {
    return indexInside(object, index) && object->prices[index] != PRICE_EMPTY;
}

ColumnFormat columnFormat(const HostServices& s, const ObjectSet* set, const ObjectRecord* object, int topRow,
                          int visibleRows) {
    ColumnFormat f{object ? object->info.decimalsShown : 0, 0};
    if (!object) return f;
    bool any = false;
    Price largest = 0;
    for (int r = topRow; r < topRow + visibleRows; r++) {
        int32_t i = priceIndex(set, object, r);
        if (!indexInside(object, i)) continue;
        Price p = object->prices[i];
        if (isPriceMarker(p)) continue;
        if (!any || p > largest) largest = p;
        any = true;
    }
    if (!any) return f;
    char text[PRICE_TEXT_SIZE];
    s.format_price(largest, object->info.precisionBits, f.decimals, text);
    f.width = int(std::strlen(text));
    int sign = int(std::strlen(object->info.currency));
    if (sign + f.width > CELL_TEXT_MAX) {
        int cut = f.width - (CELL_TEXT_MAX - sign);
        f.decimals -= cut;
        f.width -= cut;
        if (f.decimals < 0) f.decimals = 0;  // too many integer digits: cut the text below
    }
    return f;
}

void cellText(const HostServices& s, const ObjectRecord* object, int32_t index, ColumnFormat f, char out[CELL_TEXT_SIZE]) {
    out[0] = 0;
    if (!object) return;
    if (!indexInside(object, index)) {
        std::strcpy(out, TEXT_OUTSIDE_DATA);
        return;
    }
    Price p = object->prices[index];
    if (p == PRICE_EMPTY) return;
    if (p == PRICE_NT || p == PRICE_NA) {
        std::strcpy(out, p == PRICE_NT ? TEXT_NT : TEXT_NA);
        return;
    }
    char number[PRICE_TEXT_SIZE];
    s.format_price(p, object->info.precisionBits, f.decimals, number);
    const char* sign = object->info.currency;
    bool after = (object->info.displayFlags & DISPLAY_CURRENCY_AFTER) != 0;
    const char* first = after ? number : sign;
    const char* second = after ? sign : number;
    size_t signLength = std::strlen(sign);
    size_t length = std::strlen(number) + signLength;
    size_t width = size_t(f.width) + signLength;
    size_t pad = length < width ? width - length : 0;
    // Padded on the left to the column's width, cut to what the column holds.
    size_t n = 0;
    for (size_t k = 0; k < pad && n < size_t(CELL_TEXT_MAX); k++) out[n++] = ' ';
    for (const char* p = first; *p && n < size_t(CELL_TEXT_MAX); p++) out[n++] = *p;
    for (const char* p = second; *p && n < size_t(CELL_TEXT_MAX); p++) out[n++] = *p;
    out[n] = 0;
}

void valueFieldText(const HostServices& s, const ObjectRecord* object, int32_t index, char out[CELL_TEXT_SIZE]) {
    out[0] = 0;
    if (!indexInside(object, index)) return;
    Price p = object->prices[index];
    if (p == PRICE_EMPTY) return;
    if (p == PRICE_NT || p == PRICE_NA) {
        std::strcpy(out, p == PRICE_NT ? TEXT_NT : TEXT_NA);
        return;
    }
    char number[PRICE_TEXT_SIZE];
    s.format_price(p, object->info.precisionBits, valueFieldDecimals(object->info.precisionBits), number);
    std::memcpy(out, number, std::strlen(number) + 1);
}

const DateLabel* findLabel(const ObjectRecord* object, PackedDate date) {
    if (!object) return nullptr;
    for (const DateLabel* l = object->labels; l; l = l->next) {
        if (l->date == date) return l;
        if (l->date > date) break;
    }
    return nullptr;
}
