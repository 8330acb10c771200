#include "price_window.h"

#include "objfile/byte_order.h"
#include "objfile/file_io.h"

bool readPriceWindow(int fd, const ObjectFileHead& head, uint32_t first, uint32_t last, PriceWindow* out) {
    if (first > last || last >= head.priceCount || last - first >= PRICE_WINDOW_MAX) return false;
    uint32_t count = last - first + 1;
    uint8_t bytes[PRICE_WINDOW_MAX * 4];
    if (!readFullyAt(fd, bytes, size_t(count) * 4, head.header.priceOffset + uint64_t(first) * 4)) return false;
    out->first = first;
    out->count = count;
    for (uint32_t i = 0; i < count; i++) out->prices[i] = readLe32(bytes + 4 * i);
    return true;
}
