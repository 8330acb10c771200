#include "host/screen/text.h"

#include <cstdio>

#include "host/screen/draw.h"
#include "screen_fixture.h"

namespace {

// The built-in glyphs sit in columns 1-5 of their 8-pixel cells; "H" is full height, rows 0-6.
constexpr int GLYPH_LEFT = 1;
constexpr int GLYPH_RIGHT = 5;

}  // namespace

TEST_F(ScreenTest, TextMetricsFollowGraphTextMode) {
    EXPECT_EQ(screenCharWidth(s), 8);
    EXPECT_EQ(screenCharHeight(s), 16);
    screenSetGraphTextMode(s, 1);
    EXPECT_EQ(screenGetGraphTextMode(s), 1);
    EXPECT_EQ(screenCharWidth(s), 8);
    EXPECT_EQ(screenCharHeight(s), 8);
    screenSetGraphTextMode(s, 0);
    EXPECT_EQ(screenCharHeight(s), 16);
}

TEST_F(ScreenTest, AlignmentPlacesTheTextAroundX) {
    struct Case {
        int align;
        int first_cell;  // left edge of the first cell for "HHHH" drawn at x = 200
    } cases[] = {{ALIGN_LEFT, 200}, {ALIGN_CENTRE, 200 - 16}, {ALIGN_RIGHT, 200 - 32}};
    for (const Case& c : cases) {
        screenClear(s, 0);
        screenSetGraphTextMode(s, 1);
        screenSetTextAlign(s, c.align);
        screenDrawText(s, 200, 100, "HHHH");
        const Box b = ink();
        ASSERT_FALSE(b.empty);
        EXPECT_EQ(b.x1, c.first_cell + GLYPH_LEFT) << "align " << c.align;
        EXPECT_EQ(b.x2, c.first_cell + 3 * 8 + GLYPH_RIGHT) << "align " << c.align;
        EXPECT_EQ(b.y1, 100);  // y is the top of the text
        EXPECT_EQ(b.y2, 106);
    }
}

TEST_F(ScreenTest, VerticalPlacementIsTheHostsChoice) {
    struct Case {
        int valign;
        int top;
    } cases[] = {{VALIGN_TOP, 100}, {VALIGN_CENTRE, 100 - 8}, {VALIGN_BOTTOM, 100 - 15}};
    for (const Case& c : cases) {
        screenClear(s, 0);
        screenSetTextValign(s, c.valign);
        screenDrawText(s, 10, 100, "H");
        EXPECT_EQ(ink().y1, c.top) << "valign " << c.valign;  // rows doubled: "H" starts at row 0
    }
}

TEST_F(ScreenTest, TextIsInTheTextColourAndClipped) {
    screenSetColor(s, 13);
    screenSetClip(s, 0, 0, 203, 479);
    screenDrawText(s, 200, 10, "H");
    const Box b = ink();
    EXPECT_EQ(b.x2, 203);
    EXPECT_EQ(px(201, 10), 13);
}

TEST_F(ScreenTest, NormalFontIsTheGraphFontWithRowsDoubled) {
    screenDrawText(s, 0, 0, "Ag");
    screenSetGraphTextMode(s, 1);
    screenDrawText(s, 100, 0, "Ag");
    for (int y = 0; y < 8; ++y) {
        EXPECT_EQ(row(2 * y, 0, 15), row(y, 100, 115)) << y;
        EXPECT_EQ(row(2 * y + 1, 0, 15), row(y, 100, 115)) << y;
    }
}

TEST_F(ScreenTest, ExclusiveOrTextTwiceRestores) {
    screenSetFillColor(s, 1);
    screenFillRectangle(s, 0, 0, 300, 50);
    const uint64_t before = whole();
    screenSetWriteMode(s, WRITE_XOR);
    screenSetColor(s, 15);
    screenDrawText(s, 10, 10, "Zoom 1:2");
    EXPECT_NE(whole(), before);
    screenDrawText(s, 10, 10, "Zoom 1:2");
    EXPECT_EQ(whole(), before);
}

TEST_F(ScreenTest, DialogTextFillsItsCells) {
    screenSetFillColor(s, 7);
    screenSetColor(s, 0);
    screenSetWriteMode(s, WRITE_DIALOG_TEXT);
    screenDrawText(s, 40, 20, "Ok ");
    for (int y = 20; y < 36; ++y)
        for (int x = 40; x < 64; ++x) EXPECT_TRUE(px(x, y) == 7 || px(x, y) == 0) << x << "," << y;
    EXPECT_EQ(px(40, 20), 7);   // cell background
    EXPECT_EQ(px(39, 20), 0);   // outside the cells nothing changed
    EXPECT_EQ(px(64, 20), 0);
    EXPECT_GT(count_set(40, 20, 63, 35), 3 * 8 * 16 - 60);
}

TEST_F(ScreenTest, FormattedTextIsTheTextItMakes) {
    screenSetTextAlign(s, ALIGN_RIGHT);
    screenDrawFormatted(s, 300, 50, "%s (%d year%s)", "AEX", 2, "s");
    const uint64_t formatted = whole();
    screenClear(s, 0);
    screenDrawText(s, 300, 50, "AEX (2 years)");
    EXPECT_EQ(whole(), formatted);
    EXPECT_FALSE(ink().empty);
}

TEST_F(ScreenTest, TextWidthCountsCells) {
    EXPECT_EQ(screenTextWidth(s, ""), 0);
    EXPECT_EQ(screenTextWidth(s, "High: "), 48);
}

TEST_F(ScreenTest, EveryByteDrawsWithoutReachingOutsideItsCell) {
    char all[256];
    for (int i = 1; i < 256; ++i) all[i - 1] = char(i);
    all[255] = 0;
    screenDrawText(s, 0, 100, all);
    const Box b = ink();
    EXPECT_GE(b.y1, 100);
    EXPECT_LE(b.y2, 115);
}

namespace {

// A font whose glyphs fill every column: byte b's row y is a pattern that differs from byte
// to byte and row to row, reaching the cell's last column.
Font patternFont(int width, int height) {
    Font f{};
    f.width = width;
    f.height = height;
    const uint32_t cell = width >= 32 ? 0xFFFFFFFFu : ~(0xFFFFFFFFu >> width);
    for (int b = 0; b < 256; ++b)
        for (int y = 0; y < height; ++y) f.rows[b][y] = (0x9E3779B9u * uint32_t(b * 64 + y + 1)) & cell;
    std::snprintf(f.source, sizeof f.source, "pattern");
    return f;
}

// The pixels a glyph sets, one at a time through the clipped plot: what the text must match.
void referenceChar(Screen* s, int x, int y, unsigned char c) {
    const Font* f = screenFont(s);
    if (s->write_mode == WRITE_DIALOG_TEXT)
        for (int gy = 0; gy < f->height; ++gy)
            for (int gx = 0; gx < f->width; ++gx)
                if (!fontPixel(f, c, gx, gy)) screenPlot(s, x + gx, y + gy, s->fill_color);
    for (int gy = 0; gy < f->height; ++gy)
        for (int gx = 0; gx < f->width; ++gx)
            if (fontPixel(f, c, gx, gy)) screenPlot(s, x + gx, y + gy, s->color);
}

}  // namespace

// Glyphs are drawn by rows within the clip rectangle; every pixel is the one that plotting
// each pixel of the glyph through the clip would give, in every write mode, for glyphs cut
// by each edge of the clip and of the screen, and for cells up to the widest font.
TEST_F(ScreenTest, GlyphRowsMatchPlottingEachPixelThroughTheClip) {
    struct Clip {
        int x1, y1, x2, y2;
    } clips[] = {{0, 0, 639, 479}, {103, 7, 150, 40}, {96, 0, 96, 479}, {0, 12, 639, 12}, {300, 300, 200, 200}};
    struct Place {
        int x, y;
    } places[] = {{100, 5}, {-5, -3}, {630, 470}, {140, 35}, {97, 10}};
    const int widths[] = {8, 9, 12, 32};
    const int modes[] = {WRITE_NORMAL, WRITE_XOR, WRITE_DIALOG_TEXT};
    for (int width : widths) {
        Font font = patternFont(width, 14);
        screenSetFonts(s, &font, &font);
        for (int mode : modes)
            for (const Clip& c : clips)
                for (const Place& p : places) {
                    // A background with every colour, so that exclusive-or shows.
                    screenResetClip(s);
                    for (int y = 0; y < s->height; ++y)
                        for (int x = 0; x < s->width; ++x) s->pixels[size_t(y) * s->width + x] = uint8_t((x + 3 * y) & 15);
                    Screen* reference = screenCreate(GRAPHICS_DRIVER_DEFAULT);
                    ASSERT_NE(reference, nullptr);
                    screenSetFonts(reference, &font, &font);
                    reference->pixels = s->pixels;
                    for (Screen* t : {s, reference}) {
                        screenSetColor(t, 11);
                        screenSetFillColor(t, 6);
                        screenSetWriteMode(t, mode);
                        screenSetClip(t, c.x1, c.y1, c.x2, c.y2);
                    }
                    const char text[] = {'A', char('A' + 40), char('A' + 80), 0};
                    screenDrawText(s, p.x, p.y, text);
                    for (int k = 0; k < 3; ++k) referenceChar(reference, p.x + k * width, p.y, uint8_t(text[k]));
                    screenDrawChar(s, p.x, p.y + 20, 'Q');
                    referenceChar(reference, p.x, p.y + 20, 'Q');
                    const bool same = s->pixels == reference->pixels;
                    screenDestroy(reference);
                    ASSERT_TRUE(same) << "width " << width << ", mode " << mode << ", clip " << c.x1 << "," << c.y1 << "-"
                                      << c.x2 << "," << c.y2 << ", at " << p.x << "," << p.y;
                }
    }
}
