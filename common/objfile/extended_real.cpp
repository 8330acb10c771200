#include "objfile/extended_real.h"

#include <cfloat>
#include <cmath>

// Works on the numeric value rather than on the memory of a long double, so that the
// conversion is exact wherever long double has the 64-bit mantissa of the x87 format.
static_assert(LDBL_MANT_DIG == 64, "long double must be the 80-bit extended format");

long double decodeExtendedReal(const uint8_t in[EXTENDED_REAL_SIZE]) {
    uint64_t mantissa = 0;
    for (int i = 7; i >= 0; i--) mantissa = (mantissa << 8) | in[i];
    unsigned se = unsigned(in[8]) | (unsigned(in[9]) << 8);
    bool negative = se & 0x8000;
    int exponent = int(se & 0x7FFF);
    long double v;
    if (exponent == 0x7FFF) {
        bool fraction = (mantissa & 0x7FFFFFFFFFFFFFFFull) != 0;
        v = fraction ? NAN : INFINITY;
    } else if (exponent == 0) {
        v = std::ldexp((long double)mantissa, 1 - 16383 - 63);  // denormal
    } else {
        v = std::ldexp((long double)mantissa, exponent - 16383 - 63);
    }
    return negative ? -v : v;
}

void encodeExtendedReal(long double value, uint8_t out[EXTENDED_REAL_SIZE]) {
    uint64_t mantissa = 0;
    unsigned se = std::signbit(value) ? 0x8000 : 0;
    long double a = std::fabs(value);
    if (std::isnan(value)) {
        se |= 0x7FFF;
        mantissa = 0xC000000000000000ull;
    } else if (std::isinf(value)) {
        se |= 0x7FFF;
        mantissa = 0x8000000000000000ull;
    } else if (a != 0) {
        int e;
        long double m = std::frexp(a, &e);  // a = m * 2^e, 0.5 <= m < 1
        int biased = e - 1 + 16383;
        if (biased <= 0) {
            // Denormal: the exponent field is 0 and the mantissa is scaled for 2^(1-16383-63).
            mantissa = uint64_t(std::ldexp(a, 16383 + 63 - 1));
        } else {
            mantissa = uint64_t(std::ldexp(m, 64));
            se |= unsigned(biased);
        }
    }
    for (int i = 0; i < 8; i++) out[i] = uint8_t(mantissa >> (8 * i));
    out[8] = uint8_t(se);
    out[9] = uint8_t(se >> 8);
}
