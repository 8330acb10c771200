// Screenshots of the sessions and renderings to compare them with: pictures in RGB, areas of
// pixels, and a drawing surface of the screen library (the one tq draws with), kept behind
// this plain interface so that the tests can include the module's headers beside it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "sessionrun/snap_picture.h"

struct Area {
    int x1, y1, x2, y2;
};

// The pixels of an area that differ between two pictures (every pixel when one is missing).
int differences(const Picture& a, const Picture& b, Area r);

// A 640 x 480 screen with the built-in 8 x 16 font that the sessions use, cleared to black.
struct Canvas;
Canvas* newCanvas();
void freeCanvas(Canvas* c);
void canvasFill(Canvas* c, Area r, int color);
// A text in a colour on its cells filled with the background colour; centred around x or
// starting at it.
void canvasText(Canvas* c, int x, int y, const char* text, int color, int background, bool centred = false);
// The host's logo image, as the host block carries it.
const void* hostLogoImage();
// The host's logo image with its top left corner at (x, y).
void canvasLogo(Canvas* c, int x, int y);
Picture pictureOf(const Canvas* c);
