#include "objects/object_precision.h"

#include "objfile/price_rescale.h"

PrecisionChange changeObjectPrecision(ObjectRecord* object, int significantDecimals, Price* largest) {
    int fromBits = object->info.precisionBits;
    int toBits = precisionBitsForDecimals(significantDecimals);
    const Price limits[2] = {object->info.warnBelow, object->info.warnAbove};
    RescaleCheck check = checkRescale(object->prices, object->dayCount, limits, 2, fromBits, toBits);
    if (largest) *largest = check.largest;
    if (fromBits == toBits) return PRECISION_SAME;
    if (!check.fits) return PRECISION_OVERFLOW;
    rescalePrices(object->prices, object->dayCount, fromBits, toBits);
    object->info.warnBelow = rescalePrice(object->info.warnBelow, fromBits, toBits);
    object->info.warnAbove = rescalePrice(object->info.warnAbove, fromBits, toBits);
    object->info.precisionBits = uint8_t(toBits);
    object->modified = 1;
    return PRECISION_CHANGED;
}
