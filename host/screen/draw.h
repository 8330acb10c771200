// Lines and rectangles: draw_line, draw_rectangle and fill_rectangle of the drawing services.
// Lines and outlines use the current colour, line style (in drawing mode 1) and write mode;
// fills use the fill colour. Everything is limited to the clip rectangle.
#pragma once
#include "host/screen/screen.h"

void screenDrawLine(Screen* s, int x1, int y1, int x2, int y2);
// Outline of a rectangle; each pixel is drawn once, so exclusive-or outlines come off again.
void screenDrawRectangle(Screen* s, int x1, int y1, int x2, int y2);
void screenFillRectangle(Screen* s, int x1, int y1, int x2, int y2);
