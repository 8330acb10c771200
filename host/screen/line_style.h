// The eight line styles of set_line_style. A style is a 16-bit pattern applied along the line
// (bit 15 for its first pixel, then the next bits, repeating) and a thickness.
#pragma once
#include <cstdint>

struct LineStyle {
    const char* name;
    uint16_t pattern;
    uint8_t thickness;  // 1, or 3 for a line one pixel wider on each side
};

constexpr int LINE_STYLE_COUNT = 8;
extern const LineStyle LINE_STYLES[LINE_STYLE_COUNT];

// Whether the i-th pixel (from 0) of a line in this pattern is drawn.
inline bool linePatternOn(uint16_t pattern, int i) { return (pattern >> (15 - (i & 15))) & 1u; }
