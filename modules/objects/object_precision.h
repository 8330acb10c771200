// Changing the number of significant decimals of an object in memory: every price held and
// both warning limits are converted to the new fraction bits, or nothing changes at all.
#pragma once
#include "module/records.h"

enum PrecisionChange {
    PRECISION_CHANGED,    // prices, limits and precisionBits converted; the object is modified
    PRECISION_SAME,       // the object already has these bits
    PRECISION_OVERFLOW,   // some value would not fit; nothing was changed
};

// `largest` (may be null) receives the largest real price or limit, in the old bits.
PrecisionChange changeObjectPrecision(ObjectRecord* object, int significantDecimals, Price* largest);
