#include "host/screen/text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

int screenTextWidth(const Screen* s, const char* text) { return int(strlen(text)) * screenCharWidth(s); }

namespace {

// Each bit of a byte as a byte of 0xFF, the leftmost bit (bit 7) first in memory.
struct ByteMasks {
    uint64_t of[256];
    constexpr ByteMasks() : of() {
        for (int b = 0; b < 256; ++b)
            for (int i = 0; i < 8; ++i)
                if (b & (0x80 >> i)) of[b] |= uint64_t(0xFF) << (8 * i);
    }
};
constexpr ByteMasks BYTE_MASKS;
constexpr uint64_t EVERY_BYTE = 0x0101010101010101ull;

uint8_t drawnPixel(uint8_t old, bool set, int mode, uint8_t color, uint8_t fill) {
    if (mode == WRITE_DIALOG_TEXT) return uint8_t((set ? color : fill) & 15);
    if (!set) return old;
    return mode == WRITE_XOR ? uint8_t((old ^ color) & 15) : uint8_t(color & 15);
}

// What drawing glyphs needs, worked out once for a whole text.
struct GlyphPen {
    Screen* s;
    const Font* f;
    ScreenRect clip;  // inside the screen
    int mode;
    uint8_t color, fill;
    uint64_t ink, ground, xorWith;
};

constexpr uint64_t LOW_NIBBLES = EVERY_BYTE * 15;

bool makePen(Screen* s, GlyphPen* pen) {
    pen->s = s;
    pen->f = screenFont(s);
    pen->clip = s->clip;
    if (!screenLimitRect(s, &pen->clip)) return false;
    pen->mode = s->write_mode;
    pen->color = s->color;
    pen->fill = s->fill_color;
    pen->ink = EVERY_BYTE * (s->color & 15);
    pen->ground = EVERY_BYTE * (s->fill_color & 15);
    pen->xorWith = EVERY_BYTE * s->color;
    return true;
}

// Eight pixels of a row from a byte of glyph bits: `m` the glyph's pixels, `v` those shown.
inline uint64_t drawnGroup(const GlyphPen& pen, uint64_t d, uint64_t m, uint64_t v) {
    if (pen.mode == WRITE_DIALOG_TEXT) return (d & ~v) | (((pen.ink & m) | (pen.ground & ~m)) & v);
    if (pen.mode == WRITE_XOR) return (d & ~m) | ((d ^ pen.xorWith) & LOW_NIBBLES & m);
    return (d & ~m) | (pen.ink & m);
}

// A glyph cell of the common 8-pixel font wholly inside the clip: one group a row.
void drawWholeNarrowGlyph(const GlyphPen& pen, int x, int y, unsigned char c) {
    const uint32_t* rows = pen.f->rows[c];
    uint8_t* at = pen.s->pixels.data() + size_t(y) * size_t(pen.s->width) + size_t(x);
    for (int gy = 0; gy < pen.f->height; ++gy, at += pen.s->width) {
        const unsigned set = rows[gy] >> 24;
        if (!set && pen.mode != WRITE_DIALOG_TEXT) continue;
        uint64_t d;
        std::memcpy(&d, at, 8);
        d = drawnGroup(pen, d, BYTE_MASKS.of[set], ~uint64_t(0));
        std::memcpy(at, &d, 8);
    }
}

void drawGlyph(const GlyphPen& pen, int x, int y, unsigned char c) {
    const Font* f = pen.f;
    const ScreenRect& clip = pen.clip;
    if (x > clip.x2 || y > clip.y2 || x < clip.x1 - f->width || y < clip.y1 - f->height) return;
    const int gx0 = std::max(0, clip.x1 - x), gx1 = std::min(f->width - 1, clip.x2 - x);
    const int gy0 = std::max(0, clip.y1 - y), gy1 = std::min(f->height - 1, clip.y2 - y);
    if (gx0 > gx1 || gy0 > gy1) return;
    if (f->width == 8 && gx0 == 0 && gx1 == 7 && gy0 == 0 && gy1 == f->height - 1) {
        drawWholeNarrowGlyph(pen, x, y, c);
        return;
    }
    Screen* s = pen.s;
    // Bits gx0..gx1 of a row, bit 31 being column 0.
    const uint32_t visible = (0xFFFFFFFFu >> gx0) & ~(gx1 >= 31 ? 0u : 0xFFFFFFFFu >> (gx1 + 1));
    const int groups = (gx1 >> 3) + 1;
    for (int gy = gy0; gy <= gy1; ++gy) {
        uint8_t* line = s->pixels.data() + size_t(y + gy) * size_t(s->width);
        const uint32_t bits = f->rows[c][gy] & visible;
        if (!bits && pen.mode != WRITE_DIALOG_TEXT) continue;
        for (int g = gx0 >> 3; g < groups; ++g) {
            const int shift = 24 - 8 * g;
            const unsigned set = (bits >> shift) & 0xFF, shown = (visible >> shift) & 0xFF;
            if (!shown || (!set && pen.mode != WRITE_DIALOG_TEXT)) continue;
            const int left = x + 8 * g;
            if (left < 0 || left + 8 > s->width) {
                for (int i = 0; i < 8; ++i)
                    if (shown & (0x80u >> i))
                        line[left + i] = drawnPixel(line[left + i], set & (0x80u >> i), pen.mode, pen.color, pen.fill);
                continue;
            }
            uint64_t d;
            std::memcpy(&d, line + left, 8);
            d = drawnGroup(pen, d, BYTE_MASKS.of[set], BYTE_MASKS.of[shown]);
            std::memcpy(line + left, &d, 8);
        }
    }
}

}  // namespace

// Glyphs are drawn by rows within the clip rectangle, eight pixels at a time: the row's bits
// are masked to the visible columns once and each group of eight becomes a byte mask, so
// that one read and one write put the glyph's pixels (and in the dialog text mode the cell's
// background) into the row. Groups that reach past the screen's edge go pixel by pixel.
void screenDrawChar(Screen* s, int x, int y, unsigned char c) {
    GlyphPen pen;
    if (makePen(s, &pen)) drawGlyph(pen, x, y, c);
}

void screenDrawTextN(Screen* s, int x, int y, const char* text, size_t len) {
    GlyphPen pen;
    if (!makePen(s, &pen)) return;
    const Font* f = pen.f;
    if (len > TEXT_MAX_LENGTH) len = TEXT_MAX_LENGTH;  // far wider than any screen
    const int width = int(len) * f->width;
    int left = x;
    if (s->text_align == ALIGN_CENTRE) left = x - width / 2;
    else if (s->text_align == ALIGN_RIGHT) left = x - width;
    int top = y;
    if (s->text_valign == VALIGN_CENTRE) top = y - f->height / 2;
    else if (s->text_valign == VALIGN_BOTTOM) top = y - f->height + 1;
    for (size_t i = 0; i < len; ++i) {
        const int cell = left + int(i) * f->width;
        if (cell > pen.clip.x2) break;
        drawGlyph(pen, cell, top, static_cast<unsigned char>(text[i]));
    }
}

void screenDrawText(Screen* s, int x, int y, const char* text) {
    if (text) screenDrawTextN(s, x, y, text, strlen(text));
}

void screenVdrawFormatted(Screen* s, int x, int y, const char* format, va_list args) {
    char buf[512];
    int n = vsnprintf(buf, sizeof buf, format, args);
    if (n < 0) return;
    screenDrawText(s, x, y, buf);
}

void screenDrawFormatted(Screen* s, int x, int y, const char* format, ...) {
    va_list args;
    va_start(args, format);
    screenVdrawFormatted(s, x, y, format, args);
    va_end(args);
}
