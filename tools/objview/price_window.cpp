/*
 * Fetches a run of neighbouring prices with one positioned read and decodes them from
 * little-endian into the window, so later lookups need no file access.
 */
#include "price_window.h"

#include "objfile/byte_order.h"
#include "objfile/file_io.h"

bool readPriceWindow(int fd, const ObjectFileHead& head, uint32_t first, uint32_t last, PriceWindow* out) {
    // The order test comes first because last - first is unsigned and would wrap.
    if (first > last || last >= head.priceCount || last - first >= PRICE_WINDOW_MAX) return false;
    uint32_t count = last - first + 1;
    uint8_t bytes[priceBytes(PRICE_WINDOW_MAX)];
    if (!readFullyAt(fd, bytes, priceBytes(count), priceOffsetOfDay(head.header, first))) return false;
    out->first = first;
    out->count = count;
    for (uint32_t i = 0; i < count; i++) out->prices[i] = readLe32(bytes + priceBytes(i));
    return true;
}
