#include "bench/common/bench_screen.h"

#include <cstdarg>

#include "host/screen/draw.h"
#include "host/screen/graphics_driver.h"
#include "host/screen/screen.h"
#include "host/screen/text.h"

namespace {
Screen* screen = nullptr;
}

void benchScreenOpen(int width, int height) {
    if (screen) return;
    const GraphicsDriver* driver = &GRAPHICS_DRIVERS[0];
    for (const GraphicsDriver& d : GRAPHICS_DRIVERS)
        if (d.width == width && d.height == height) driver = &d;
    screen = screenCreate(driver->id);
}
void benchScreenClose() {
    screenDestroy(screen);
    screen = nullptr;
}

void benchLine(int x1, int y1, int x2, int y2) { screenDrawLine(screen, x1, y1, x2, y2); }
void benchRectangle(int x1, int y1, int x2, int y2) { screenDrawRectangle(screen, x1, y1, x2, y2); }
void benchFill(int x1, int y1, int x2, int y2) { screenFillRectangle(screen, x1, y1, x2, y2); }
void benchDrawText(int x, int y, const char* text) { screenDrawText(screen, x, y, text); }
void benchDrawFormatted(int x, int y, const char* format, ...) {
    va_list args;
    va_start(args, format);
    screenVdrawFormatted(screen, x, y, format, args);
    va_end(args);
}
void benchColor(int color) { screenSetColor(screen, color); }
void benchFillColor(int color) { screenSetFillColor(screen, color); }
void benchAlign(int align) { screenSetTextAlign(screen, align); }
void benchLineStyle(int style) { screenSetLineStyle(screen, style); }
void benchDrawMode(int mode) { screenSetDrawMode(screen, mode); }
void benchWriteMode(int mode) { screenSetWriteMode(screen, mode); }
