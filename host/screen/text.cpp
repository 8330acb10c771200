#include "host/screen/text.h"

#include <cstdio>
#include <cstring>

int screen_text_width(const Screen* s, const char* text) { return int(strlen(text)) * screen_char_width(s); }

void screen_draw_char(Screen* s, int x, int y, unsigned char c) {
    const Font* f = screen_font(s);
    if (s->write_mode == WRITE_DIALOG_TEXT)
        for (int gy = 0; gy < f->height; ++gy)
            for (int gx = 0; gx < f->width; ++gx)
                if (!font_pixel(f, c, gx, gy)) screen_plot(s, x + gx, y + gy, s->fill_color);
    for (int gy = 0; gy < f->height; ++gy) {
        if (!f->rows[c][gy]) continue;
        for (int gx = 0; gx < f->width; ++gx)
            if (font_pixel(f, c, gx, gy)) screen_plot(s, x + gx, y + gy, s->color);
    }
}

void screen_draw_text_n(Screen* s, int x, int y, const char* text, size_t len) {
    const Font* f = screen_font(s);
    if (len > TEXT_MAX_LENGTH) len = TEXT_MAX_LENGTH;  // far wider than any screen
    const int width = int(len) * f->width;
    int left = x;
    if (s->text_align == ALIGN_CENTRE) left = x - width / 2;
    else if (s->text_align == ALIGN_RIGHT) left = x - width;
    int top = y;
    if (s->text_valign == VALIGN_CENTRE) top = y - f->height / 2;
    else if (s->text_valign == VALIGN_BOTTOM) top = y - f->height + 1;
    for (size_t i = 0; i < len; ++i)
        screen_draw_char(s, left + int(i) * f->width, top, static_cast<unsigned char>(text[i]));
}

void screen_draw_text(Screen* s, int x, int y, const char* text) {
    if (text) screen_draw_text_n(s, x, y, text, strlen(text));
}

void screen_vdraw_formatted(Screen* s, int x, int y, const char* format, va_list args) {
    char buf[512];
    int n = vsnprintf(buf, sizeof buf, format, args);
    if (n < 0) return;
    screen_draw_text(s, x, y, buf);
}

void screen_draw_formatted(Screen* s, int x, int y, const char* format, ...) {
    va_list args;
    va_start(args, format);
    screen_vdraw_formatted(s, x, y, format, args);
    va_end(args);
}
