#include "host/screen/mosaic.h"

#include "host/screen/draw.h"

void screenDrawMosaic(Screen* s, int x, int y, int glyph, bool separated) {
    if (glyph < 1 || glyph > MOSAIC_GLYPH_COUNT) return;
    int w = screenCharWidth(s), h = screenFont(s)->height;
    int bits = glyph - 1;
    const int columnEdge[3] = {0, w / 2, w};
    const int rowEdge[4] = {0, (h + 1) / 3, (2 * h + 1) / 3, h};
    int gap = separated ? (w >= 16 ? 2 : 1) : 0;
    for (int row = 0; row < 3; row++)
        for (int column = 0; column < 2; column++) {
            if (!(bits & (1 << (row * 2 + column)))) continue;
            int x1 = x + columnEdge[column] + gap, x2 = x + columnEdge[column + 1] - 1;
            int y1 = y + rowEdge[row], y2 = y + rowEdge[row + 1] - 1 - gap;
            if (x1 > x2 || y1 > y2) continue;
            for (int py = y1; py <= y2; py++)
                for (int px = x1; px <= x2; px++) screenPlot(s, px, py, s->color);
        }
}
