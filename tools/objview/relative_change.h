// The relative change between an earlier and a current price, as the views show it.
#pragma once
#include <cstdint>

#include "objfile/price.h"

struct RelativeChange {
    uint32_t key;  // |now - old| / old in units of 1/256 percent, truncated
    char sign;     // '+', '-' or '='
};

// `old` must not be 0.
RelativeChange relativeChange(double now, double old);
// The change cell "%6s%%%s ": the percentage with two decimals, "%", the sign and a blank.
void changeCell(const RelativeChange& change, char* out, size_t outSize);
// The value of a raw price (not a marker).
double priceValue(Price raw, int precisionBits);
