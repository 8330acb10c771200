// Teletext mosaic glyphs: a character cell split into two columns and three rows of blocks.
// Glyph 1 to 64 sets the blocks of the bits of glyph - 1: bit 0 top left, bit 1 top right,
// bit 2 middle left, bit 3 middle right, bit 4 bottom left, bit 5 bottom right (the order of
// the mosaic characters 20h-3Fh and 60h-7Fh, whose bit 6 stands for the bottom right block).
#pragma once
#include "host/screen/screen.h"

constexpr int MOSAIC_GLYPH_COUNT = 64;

// The blocks of a glyph in the current colour, in the cell of the current font whose top
// left corner is (x, y); the cell's other pixels are left as they are. Separated mosaic
// leaves a gap on the left and at the bottom of each block. Glyphs outside 1 to 64 draw nothing.
void screenDrawMosaic(Screen* s, int x, int y, int glyph, bool separated);
