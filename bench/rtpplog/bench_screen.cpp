#include "bench_screen.h"

#include "host/screen/draw.h"
#include "host/screen/graphics_driver.h"
#include "host/screen/screen.h"
#include "host/screen/text.h"

namespace {
Screen* screen = nullptr;
}

void benchScreenOpen() {
    if (!screen) screen = screen_create(GRAPHICS_DRIVERS[0].id);
}
void benchDrawText(int x, int y, const char* t) { screen_draw_text(screen, x, y, t); }
void benchFill(int x1, int y1, int x2, int y2) { screen_fill_rectangle(screen, x1, y1, x2, y2); }
void benchColor(int c) { screen_set_color(screen, c); }
void benchFillColor(int c) { screen_set_fill_color(screen, c); }
void benchAlign(int a) { screen_set_text_align(screen, a); }
