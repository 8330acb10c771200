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
    screen = screen_create(driver->id);
}
void benchScreenClose() {
    screen_destroy(screen);
    screen = nullptr;
}

void benchLine(int x1, int y1, int x2, int y2) { screen_draw_line(screen, x1, y1, x2, y2); }
void benchRectangle(int x1, int y1, int x2, int y2) { screen_draw_rectangle(screen, x1, y1, x2, y2); }
void benchFill(int x1, int y1, int x2, int y2) { screen_fill_rectangle(screen, x1, y1, x2, y2); }
void benchDrawText(int x, int y, const char* text) { screen_draw_text(screen, x, y, text); }
void benchDrawFormatted(int x, int y, const char* format, ...) {
    va_list args;
    va_start(args, format);
    screen_vdraw_formatted(screen, x, y, format, args);
    va_end(args);
}
void benchColor(int color) { screen_set_color(screen, color); }
void benchFillColor(int color) { screen_set_fill_color(screen, color); }
void benchAlign(int align) { screen_set_text_align(screen, align); }
void benchLineStyle(int style) { screen_set_line_style(screen, style); }
void benchDrawMode(int mode) { screen_set_draw_mode(screen, mode); }
void benchWriteMode(int mode) { screen_set_write_mode(screen, mode); }
