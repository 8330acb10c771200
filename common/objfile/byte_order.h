// Little-endian reads and writes of file fields, independent of the host's byte order.
#pragma once
#include <cstdint>
#include <cstring>

inline uint16_t readLe16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
inline uint32_t readLe32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
inline void writeLe16(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
inline void writeLe32(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

// Copies a NUL-terminated text out of a fixed field of `width` bytes into `dst`, a buffer of
// `dstSize` bytes; the result is always terminated inside it, even when the field is full
// (the text is then cut to dstSize - 1 characters).
inline void readFixedText(char* dst, size_t dstSize, const uint8_t* src, size_t width) {
    if (dstSize == 0) return;
    size_t n = 0;
    while (n < width && n + 1 < dstSize && src[n] != 0) n++;
    std::memcpy(dst, src, n);
    dst[n] = 0;
}
// Writes a text into a fixed field, NUL-padded; the text is cut to width - 1 characters.
inline void writeFixedText(uint8_t* dst, const char* src, size_t width) {
    std::memset(dst, 0, width);
    size_t n = std::strlen(src);
    if (n > width - 1) n = width - 1;
    std::memcpy(dst, src, n);
}
