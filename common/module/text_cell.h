// One cell of a row of text cells (the draw_text_row service): the columns x1 to x2 in the
// colour `ground`, and the text in the colour `ink` placed at x as draw_text places it.
#pragma once
#include <cstdint>

struct TextCell {
    int16_t x1, x2, x;
    uint8_t ink, ground;
    const char* text;
};
