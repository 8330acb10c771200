// The standard 16-colour PC palette (EGA/VGA default colours) that the indexed framebuffer
// is shown through.
#pragma once
#include <cstdint>

constexpr int PALETTE_SIZE = 16;

enum PaletteColor : uint8_t {
    COLOR_BLACK = 0,
    COLOR_BLUE = 1,
    COLOR_GREEN = 2,
    COLOR_CYAN = 3,
    COLOR_RED = 4,
    COLOR_MAGENTA = 5,
    COLOR_BROWN = 6,
    COLOR_LIGHT_GREY = 7,
    COLOR_DARK_GREY = 8,
    COLOR_LIGHT_BLUE = 9,
    COLOR_LIGHT_GREEN = 10,
    COLOR_LIGHT_CYAN = 11,
    COLOR_LIGHT_RED = 12,
    COLOR_LIGHT_MAGENTA = 13,
    COLOR_YELLOW = 14,
    COLOR_WHITE = 15,
};

struct PaletteEntry {
    uint8_t r, g, b;
};

extern const PaletteEntry PALETTE[PALETTE_SIZE];

// 0xRRGGBB of a palette index; indexes above 15 use their low four bits.
uint32_t paletteRgb(uint8_t index);
