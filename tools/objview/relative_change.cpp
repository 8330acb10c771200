#include "relative_change.h"

#include <cmath>
#include <cstdio>

#include "messages.h"

namespace {

// The key is shown as a price with 8 fraction bits and 2 decimals.
constexpr int KEY_FRACTION_BITS = 8;
constexpr int KEY_DECIMALS = 2;

}  // namespace

RelativeChange relativeChange(double now, double old) {
    double key = std::fabs(now - old) * 100.0 / old * 256.0;
    RelativeChange c;
    // A change too large for the key is shown as the largest one.
    c.key = !(key < double(PRICE_MAX)) ? PRICE_MAX : uint32_t(key);
    c.sign = now > old ? '+' : now < old ? '-' : '=';
    return c;
}

void changeCell(const RelativeChange& change, char* out, size_t outSize) {
    char text[PRICE_TEXT_SIZE];
    formatPrice(change.key, KEY_FRACTION_BITS, KEY_DECIMALS, text, sizeof text);
    char sign[2] = {change.sign, 0};
    std::snprintf(out, outSize, CELL_CHANGE, text, sign);
}

double priceValue(Price raw, int precisionBits) {
    int b = precisionBits < 0 ? 0 : precisionBits > 31 ? 31 : precisionBits;
    return double(raw) / double(uint64_t(1) << b);
}
