// The 80-bit extended real of the x87: 64-bit mantissa with an explicit integer bit,
// 15-bit biased exponent and a sign bit, little-endian.
#pragma once
#include <cstdint>

constexpr int EXTENDED_REAL_SIZE = 10;

long double decodeExtendedReal(const uint8_t in[EXTENDED_REAL_SIZE]);
void encodeExtendedReal(long double value, uint8_t out[EXTENDED_REAL_SIZE]);
