#include "editor/entry_rules.h"

namespace {

struct PrecisionEntry {
    int bits;
    int decimals;
    int digits;
};
constexpr PrecisionEntry PRECISIONS[] = {{0, 0, 9}, {5, 1, 8}, {8, 2, 7}, {11, 3, 6}, {15, 4, 5}, {18, 5, 4}, {21, 6, 3}};

const PrecisionEntry* findPrecision(int bits) {
    for (const PrecisionEntry& e : PRECISIONS)
        if (e.bits == bits) return &e;
    return nullptr;
}

char upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

}  // namespace

int valueFieldDecimals(int precisionBits) {
    const PrecisionEntry* e = findPrecision(precisionBits);
    return e ? e->decimals : 0;
}

int integerDigitLimit(int precisionBits) {
    const PrecisionEntry* e = findPrecision(precisionBits);
    return e ? e->digits : -1;
}

int countIntegerDigits(const char* text) {
    const char* p = text;
    while (*p == '0') p++;
    int count = 0;
    for (; *p && *p != '.'; p++)
        if (*p >= '0' && *p <= '9') count++;
    return count;
}

Price specialWordPrice(const char* text) {
    const char* p = text;
    while (*p == ' ') p++;
    if (*p == '+') p++;
    if (upper(p[0]) != 'N' || p[1] != '/') return PRICE_EMPTY;
    if (upper(p[2]) == 'A') return PRICE_NA;
    if (upper(p[2]) == 'T') return PRICE_NT;
    return PRICE_EMPTY;
}

int choiceOfPrice(Price p, bool inside) {
    if (!inside) return CHOICE_NONE;
    if (p == PRICE_EMPTY) return 0;
    if (p == PRICE_NT) return 1;
    if (p == PRICE_NA) return 2;
    return CHOICE_NONE;
}

Price priceOfChoice(int item) { return item == 1 ? PRICE_NT : item == 2 ? PRICE_NA : PRICE_EMPTY; }
