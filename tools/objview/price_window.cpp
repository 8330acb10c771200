#include "price_window.h"

#include <unistd.h>

#include <cerrno>

#include "objfile/byte_order.h"

bool readPriceWindow(int fd, const ObjectFileHead& head, uint32_t first, uint32_t last, PriceWindow* out) {
    if (first > last || last >= head.priceCount || last - first >= PRICE_WINDOW_MAX) return false;
    uint32_t count = last - first + 1;
    uint8_t bytes[PRICE_WINDOW_MAX * 4];
    size_t size = size_t(count) * 4, got = 0;
    uint64_t at = head.header.priceOffset + uint64_t(first) * 4;
    while (got < size) {
        ssize_t r = pread(fd, bytes + got, size - got, off_t(at + got));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        got += size_t(r);
    }
    out->first = first;
    out->count = count;
    for (uint32_t i = 0; i < count; i++) out->prices[i] = readLe32(bytes + 4 * i);
    return true;
}
