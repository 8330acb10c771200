// Little-endian words and IEEE single floats of the binary exchange formats.
#pragma once
#include <cstdint>
#include <cstring>

inline uint16_t readWordLE(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
inline void writeWordLE(uint8_t* p, uint16_t v) { p[0] = uint8_t(v), p[1] = uint8_t(v >> 8); }
inline float readFloatLE(const uint8_t* p) {
    uint32_t bits = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}
inline void writeFloatLE(uint8_t* p, float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    for (int i = 0; i < 4; i++) p[i] = uint8_t(bits >> (8 * i));
}
