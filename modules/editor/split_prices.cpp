#include "editor/split_prices.h"

#include <algorithm>

#include "objfile/price.h"

SplitValues splitStartValues(const ObjectSet* set, const ObjectRecord* object, int cursorRow) {
    SplitValues v{SPLIT_FACTOR_MIN, 1, 1, 0};
    // The set row of the object's first day, taken as an unsigned 16-bit number: an object
    // that starts before the set's first row gets the length 1.
    uint16_t first = uint16_t(object->firstPos - set->firstRowPos);
    uint16_t row = uint16_t(cursorRow);
    v.length = row > first ? row - first + 1 : 1;
    v.lengthMax = std::max(1, std::min(int(object->dayCount), SPLIT_LENGTH_LIMIT));
    v.length = std::min(v.length, v.lengthMax);
    return v;
}

void keepPeriodInside(SplitValues* v, int dayCount) {
    v->length = std::clamp(v->length, 1, v->lengthMax);
    int last = std::max(0, dayCount - v->length);
    v->start = std::clamp(v->start, 0, last);
}

void splitPrices(Price* prices, int start, int length, int factor, int precisionBits,
                 uint32_t (*fixedDivide)(uint32_t, uint32_t, int)) {
    uint32_t divisor = uint32_t(factor) << precisionBits;
    for (int i = start; i < start + length; i++) {
        Price p = prices[i];
        if (isPriceMarker(p)) continue;
        prices[i] = fixedDivide(p, divisor, precisionBits);
    }
}
