// The arithmetic of a price split: the dialog's starting values and the division itself.
#pragma once
#include <cstdint>

#include "module/records.h"

constexpr int SPLIT_FACTOR_MIN = 2, SPLIT_FACTOR_MAX = 999, SPLIT_LENGTH_LIMIT = 9999;

struct SplitValues {
    int factor;
    int length;     // L, 1 to lengthMax
    int lengthMax;  // the smaller of dayCount and 9999
    int start;      // p, 0 to dayCount - L
};
// The starting values for an object in a set, the cursor on `cursorRow`.
SplitValues splitStartValues(const ObjectSet* set, const ObjectRecord* object, int cursorRow);
// Keeps the period inside the object's days after the length changed.
void keepPeriodInside(SplitValues* v, int dayCount);
// Divides the real prices of `length` days from `start` by `factor`; markers stay.
void splitPrices(Price* prices, int start, int length, int factor, int precisionBits,
                 uint32_t (*fixedDivide)(uint32_t a, uint32_t b, int n));
