#include "objfile/price_rescale.h"

#include <cstdint>

Price rescalePrice(Price raw, int fromBits, int toBits) {
    if (isPriceMarker(raw) || fromBits == toBits) return raw;
    if (toBits > fromBits) return Price(uint64_t(raw) << (toBits - fromBits));
    return raw >> (fromBits - toBits);
}

bool rescaleFits(Price raw, int fromBits, int toBits) {
    if (isPriceMarker(raw) || toBits <= fromBits) return true;
    int shift = toBits - fromBits;
    if (shift >= 32) return raw == 0;
    return (uint64_t(raw) << shift) <= PRICE_MAX;
}

RescaleCheck checkRescale(const Price* prices, size_t count, const Price* limits, size_t limitCount, int fromBits,
                          int toBits) {
    RescaleCheck r{true, false, 0};
    auto look = [&](Price p) {
        if (isPriceMarker(p)) return;
        if (!r.anyPrice || p > r.largest) r.largest = p;
        r.anyPrice = true;
        if (!rescaleFits(p, fromBits, toBits)) r.fits = false;
    };
    for (size_t i = 0; prices && i < count; i++) look(prices[i]);
    for (size_t i = 0; limits && i < limitCount; i++) look(limits[i]);
    return r;
}

void rescalePrices(Price* prices, size_t count, int fromBits, int toBits) {
    for (size_t i = 0; prices && i < count; i++) prices[i] = rescalePrice(prices[i], fromBits, toBits);
}
