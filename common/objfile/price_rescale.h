// Re-scaling raw prices when an object's number of fraction bits changes. Markers are not
// prices and keep their values; a limit of 0 ("no limit") stays 0.
#pragma once
#include <cstddef>

#include "objfile/price.h"

// The raw value of `raw` with toBits fraction bits: shifted left when bits are added, right
// (dropping the lost bits) when they are taken away. A value that does not fit below the
// markers must be refused first (rescaleFits).
Price rescalePrice(Price raw, int fromBits, int toBits);
// False when the shifted value would leave 32 bits or land on a marker.
bool rescaleFits(Price raw, int fromBits, int toBits);

struct RescaleCheck {
    bool fits;        // every value fits with the new bits
    bool anyPrice;    // at least one real price (not a marker) was seen
    Price largest;    // the largest real price seen, in the old bits
};
// Looks at `count` prices and `limitCount` limits before anything is converted.
RescaleCheck checkRescale(const Price* prices, size_t count, const Price* limits, size_t limitCount, int fromBits,
                          int toBits);
// Converts every real price of the array in place.
void rescalePrices(Price* prices, size_t count, int fromBits, int toBits);
