#include "host/teletext/hamming.h"

#include <array>
#include <cstddef>

namespace {

// The byte that carries four data bits: the data sit in bits 1, 3, 5 and 7 (bit 0 is sent
// first), the protection bits in 0, 2 and 4 make three parity groups odd, bit 6 the whole byte.
constexpr uint8_t encode(int d) {
    int d1 = d & 1, d2 = (d >> 1) & 1, d3 = (d >> 2) & 1, d4 = (d >> 3) & 1;
    int p1 = 1 ^ d1 ^ d3 ^ d4;
    int p2 = 1 ^ d1 ^ d2 ^ d4;
    int p3 = 1 ^ d1 ^ d2 ^ d3;
    int bits = p1 | d1 << 1 | p2 << 2 | d2 << 3 | p3 << 4 | d3 << 5 | d4 << 7;
    int ones = 0;
    for (int b = bits; b; b >>= 1) ones += b & 1;
    int p4 = (ones & 1) ? 0 : 1;
    return uint8_t(bits | p4 << 6);
}

constexpr int bitCount(int v) {
    int n = 0;
    for (; v; v >>= 1) n += v & 1;
    return n;
}

// Every byte within one bit of a code word decodes to its data; the code words lie four
// bits apart, so no byte is near two of them.
constexpr std::array<int8_t, 256> makeTable() {
    std::array<int8_t, 256> t{};
    for (int b = 0; b < 256; b++) t[size_t(b)] = -1;
    for (int d = 0; d < 16; d++) {
        uint8_t w = encode(d);
        t[w] = int8_t(d);
        for (int bit = 0; bit < 8; bit++) t[uint8_t(w ^ (1 << bit))] = int8_t(d);
    }
    return t;
}

constexpr std::array<int8_t, 256> TABLE = makeTable();
static_assert(encode(0) == 0x15 && encode(1) == 0x02 && encode(15) == 0xEA);
static_assert(bitCount(0xFF) == 8);

}  // namespace

int hamming84Decode(uint8_t byte) { return TABLE[byte]; }

int oddParityDecode(uint8_t byte) {
    return (bitCount(byte) & 1) ? byte & 0x7F : -1;
}
