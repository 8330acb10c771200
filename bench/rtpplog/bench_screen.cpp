#include "bench_screen.h"

#include "host/screen/draw.h"
#include "host/screen/graphics_driver.h"
#include "host/screen/screen.h"
#include "host/screen/text.h"

namespace {
Screen* screen = nullptr;
}

void benchScreenOpen() {
    if (!screen) screen = screenCreate(GRAPHICS_DRIVERS[0].id);
}
void benchDrawText(int x, int y, const char* t) { screenDrawText(screen, x, y, t); }
void benchFill(int x1, int y1, int x2, int y2) { screenFillRectangle(screen, x1, y1, x2, y2); }
void benchColor(int c) { screenSetColor(screen, c); }
void benchFillColor(int c) { screenSetFillColor(screen, c); }
void benchAlign(int a) { screenSetTextAlign(screen, a); }
