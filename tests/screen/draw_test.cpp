#include "host/screen/draw.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "host/screen/line_style.h"
#include "screen_fixture.h"

TEST(GraphicsDriverTest, IdentifiersNameTheScreenSizes) {
    struct Case {
        const char* name;
        int w, h;
    } cases[] = {{"640x480", 640, 480}, {"800x600", 800, 600}, {"1024x768", 1024, 768}};
    for (const Case& c : cases) {
        const GraphicsDriver* d = graphics_driver_by_name(c.name);
        ASSERT_NE(d, nullptr) << c.name;
        EXPECT_EQ(d->width, c.w);
        EXPECT_EQ(d->height, c.h);
        EXPECT_EQ(graphics_driver_by_id(d->id), d);
        Screen* s = screen_create(d->id);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->width, c.w);
        EXPECT_EQ(s->height, c.h);
        EXPECT_EQ(s->pixels.size(), size_t(c.w) * c.h);
        screen_destroy(s);
    }
    EXPECT_EQ(graphics_driver_by_name("320x200"), nullptr);
    EXPECT_EQ(graphics_driver_by_id(0), nullptr);
    EXPECT_EQ(screen_create(99), nullptr);
}

TEST_F(ScreenTest, StartsInTheNormalDrawingState) {
    EXPECT_EQ(s->text_align, ALIGN_LEFT);
    EXPECT_EQ(s->write_mode, WRITE_NORMAL);
    EXPECT_EQ(s->draw_mode, DRAW_NORMAL);
    EXPECT_EQ(s->line_style, 0);
    EXPECT_EQ(screen_get_graph_text_mode(s), 0);
    EXPECT_TRUE(ink().empty);
}

TEST_F(ScreenTest, ColoursAreTakenModulo16) {
    screen_set_color(s, 20);
    EXPECT_EQ(s->color, 4);
    screen_set_fill_color(s, 15);
    EXPECT_EQ(s->fill_color, 15);
    screen_set_line_style(s, 9);
    EXPECT_EQ(s->line_style, 1);
    screen_set_write_mode(s, 3);  // unknown modes are normal writing
    EXPECT_EQ(s->write_mode, WRITE_NORMAL);
}

TEST_F(ScreenTest, LineStylesFollowTheirPatterns) {
    for (int style = 0; style < LINE_STYLE_COUNT; ++style) {
        if (LINE_STYLES[style].thickness != 1) continue;
        screen_clear(s, 0);
        screen_set_color(s, 14);
        screen_set_line_style(s, style);
        screen_draw_line(s, 10, 20, 10 + 31, 20);
        std::string want;
        for (int i = 0; i < 32; ++i) want += line_pattern_on(LINE_STYLES[style].pattern, i) ? '#' : '.';
        EXPECT_EQ(row(20, 10, 41), want) << "style " << style;
        EXPECT_EQ(count_set(0, 0, s->width - 1, 19), 0);
        EXPECT_EQ(count_set(0, 21, s->width - 1, s->height - 1), 0);
    }
}

TEST_F(ScreenTest, StylePatternsAreDistinctAndZeroIsSolid) {
    EXPECT_EQ(LINE_STYLES[0].pattern, 0xFFFF);
    EXPECT_EQ(LINE_STYLES[0].thickness, 1);
    for (int a = 0; a < LINE_STYLE_COUNT; ++a)
        for (int b = a + 1; b < LINE_STYLE_COUNT; ++b)
            EXPECT_FALSE(LINE_STYLES[a].pattern == LINE_STYLES[b].pattern &&
                         LINE_STYLES[a].thickness == LINE_STYLES[b].thickness)
                << a << " " << b;
}

TEST_F(ScreenTest, ThickStyleWidensAcrossTheLine) {
    screen_set_line_style(s, 7);
    screen_draw_line(s, 100, 100, 140, 100);  // horizontal: rows 99..101
    EXPECT_EQ(count_set(100, 99, 140, 101), 41 * 3);
    EXPECT_EQ(count_set(0, 0, s->width - 1, 98), 0);
    screen_clear(s, 0);
    screen_draw_line(s, 200, 50, 200, 90);  // vertical: columns 199..201
    EXPECT_EQ(count_set(199, 50, 201, 90), 41 * 3);
    const Box b = ink();
    EXPECT_EQ(b.x1, 199);
    EXPECT_EQ(b.x2, 201);
}

TEST_F(ScreenTest, DrawModePlainIgnoresTheLineStyle) {
    screen_set_line_style(s, 1);
    screen_set_draw_mode(s, DRAW_PLAIN);
    screen_draw_rectangle(s, 10, 10, 20, 20);
    EXPECT_EQ(row(10, 10, 20), std::string(11, '#'));
    screen_set_draw_mode(s, DRAW_NORMAL);
    screen_draw_line(s, 10, 30, 20, 30);
    EXPECT_EQ(row(30, 10, 20), "##..##..##.");
}

TEST_F(ScreenTest, LinesIncludeBothEndsInEveryDirection) {
    struct Case {
        int x1, y1, x2, y2, pixels;
    } cases[] = {
        {5, 5, 5, 5, 1},     {5, 5, 15, 5, 11},  {15, 5, 5, 5, 11}, {5, 5, 5, 25, 21},
        {5, 25, 5, 5, 21},   {0, 0, 20, 20, 21}, {20, 0, 0, 20, 21}, {0, 0, 30, 10, 31},
        {30, 10, 0, 0, 31},  {3, 40, 7, 0, 41},
    };
    for (const Case& c : cases) {
        screen_clear(s, 0);
        screen_draw_line(s, c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(count_set(0, 0, 50, 50), c.pixels) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
        EXPECT_NE(px(c.x1, c.y1), 0);
        EXPECT_NE(px(c.x2, c.y2), 0);
    }
}

TEST_F(ScreenTest, ExclusiveOrDrawingTwiceRestores) {
    // A picture under the marks, so that the exclusive-or really mixes colours.
    screen_set_fill_color(s, 3);
    screen_fill_rectangle(s, 50, 50, 300, 200);
    screen_set_color(s, 12);
    screen_draw_line(s, 0, 0, 639, 479);
    const uint64_t before = whole();

    screen_set_write_mode(s, WRITE_XOR);
    screen_set_color(s, 15);
    for (int style : {0, 1, 3, 7}) {
        screen_set_line_style(s, style);
        screen_draw_line(s, 20, 400, 500, 60);
        screen_draw_rectangle(s, 40, 40, 320, 220);
        screen_draw_rectangle(s, 60, 60, 60, 90);  // a one-pixel-wide box
        screen_draw_rectangle(s, 70, 70, 90, 71);  // a two-row box
        EXPECT_NE(whole(), before);
        screen_draw_line(s, 20, 400, 500, 60);
        screen_draw_rectangle(s, 40, 40, 320, 220);
        screen_draw_rectangle(s, 60, 60, 60, 90);
        screen_draw_rectangle(s, 70, 70, 90, 71);
        EXPECT_EQ(whole(), before) << "style " << style;
    }
    screen_set_fill_color(s, 9);
    screen_fill_rectangle(s, 100, 100, 400, 300);
    screen_fill_rectangle(s, 100, 100, 400, 300);
    EXPECT_EQ(whole(), before);
}

TEST_F(ScreenTest, ExclusiveOrMixesPaletteIndexes) {
    screen_set_fill_color(s, 6);
    screen_fill_rectangle(s, 0, 0, 9, 9);
    screen_set_write_mode(s, WRITE_XOR);
    screen_set_color(s, 15);
    screen_draw_line(s, 0, 5, 9, 5);
    EXPECT_EQ(px(3, 5), 6 ^ 15);
    EXPECT_EQ(px(3, 4), 6);
}

TEST_F(ScreenTest, RectangleOutlineCoversOnlyTheEdges) {
    screen_draw_rectangle(s, 30, 20, 10, 40);  // corners in any order
    EXPECT_EQ(count_set(0, 0, 100, 100), 2 * 21 + 2 * 19);
    EXPECT_EQ(count_set(11, 21, 29, 39), 0);
    EXPECT_NE(px(10, 20), 0);
    EXPECT_NE(px(30, 40), 0);
}

TEST_F(ScreenTest, FillsUseTheFillColourAndStayInsideTheClip) {
    screen_set_clip(s, 100, 50, 199, 149);
    screen_set_fill_color(s, 2);
    screen_set_color(s, 4);
    screen_fill_rectangle(s, -1000, -1000, 5000, 5000);
    Box b = ink();
    EXPECT_EQ(b.x1, 100);
    EXPECT_EQ(b.y1, 50);
    EXPECT_EQ(b.x2, 199);
    EXPECT_EQ(b.y2, 149);
    EXPECT_EQ(px(150, 100), 2);
    // Lines are clipped the same way.
    screen_clear(s, 0);
    screen_draw_line(s, 0, 100, 639, 100);
    b = ink();
    EXPECT_EQ(b.x1, 100);
    EXPECT_EQ(b.x2, 199);
    EXPECT_EQ(px(120, 100), 4);
    screen_reset_clip(s);
    screen_draw_line(s, 0, 100, 639, 100);
    EXPECT_EQ(ink().x2, 639);
}

TEST_F(ScreenTest, ClipOutsideTheScreenDrawsNothing) {
    screen_set_clip(s, 700, 500, 800, 600);
    screen_set_fill_color(s, 7);
    screen_fill_rectangle(s, 0, 0, 639, 479);
    EXPECT_TRUE(ink().empty);
}

TEST_F(ScreenTest, DrawingOffTheScreenIsSafe) {
    screen_draw_line(s, -30000, -30000, 30000, 30000);
    screen_draw_rectangle(s, -5, -5, 700, 500);
    screen_set_fill_color(s, 1);
    screen_fill_rectangle(s, 630, 470, 32767, 32767);
    EXPECT_EQ(px(639, 479), 1);
}

TEST_F(ScreenTest, RegionHashSeesContentAndPlace) {
    const uint64_t empty = screen_region_hash(s, 0, 0, 99, 99);
    EXPECT_EQ(empty, screen_region_hash(s, 99, 99, 0, 0));
    EXPECT_NE(empty, screen_region_hash(s, 0, 0, 99, 98));  // size counts
    screen_plot(s, 50, 50, 1);
    const uint64_t one = screen_region_hash(s, 0, 0, 99, 99);
    EXPECT_NE(one, empty);
    screen_plot(s, 50, 50, 0);
    screen_plot(s, 51, 50, 1);
    EXPECT_NE(screen_region_hash(s, 0, 0, 99, 99), one);
}

namespace {

// The general stroke, a pixel at a time through the clipped plot: what every line must give.
void referenceLine(Screen* s, int x1, int y1, int x2, int y2, const LineStyle& style) {
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    const bool mostly_horizontal = dx >= -dy;
    const int half = style.thickness > 1 ? style.thickness / 2 : 0;
    int err = dx + dy, x = x1, y = y1;
    for (int i = 0;; ++i) {
        if (line_pattern_on(style.pattern, i))
            for (int o = -half; o <= half; ++o) {
                if (mostly_horizontal) screen_plot(s, x, y + o, s->color);
                else screen_plot(s, x + o, y, s->color);
            }
        if (x == x2 && y == y2) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

}  // namespace

// Horizontal and vertical lines take a shorter way; their pixels stay those of the general
// stroke in every style, direction and write mode, cut by the clip and the screen's edges.
TEST_F(ScreenTest, StraightLinesMatchTheGeneralStroke) {
    struct Line {
        int x1, y1, x2, y2;
    } lines[] = {{10, 20, 300, 20}, {300, 21, 10, 21}, {50, 5, 50, 400}, {51, 400, 51, 5}, {-40, 0, 700, 0},
                 {639, -10, 639, 500}, {70, 70, 70, 70}, {100, 479, 120, 479}};
    struct Clip {
        int x1, y1, x2, y2;
    } clips[] = {{0, 0, 639, 479}, {30, 15, 200, 300}, {51, 0, 51, 479}, {0, 21, 639, 21}};
    for (int style = 0; style < LINE_STYLE_COUNT; ++style)
        for (int mode : {int(WRITE_NORMAL), int(WRITE_XOR)})
            for (const Clip& c : clips)
                for (const Line& l : lines) {
                    screen_reset_clip(s);
                    for (int y = 0; y < s->height; ++y)
                        for (int x = 0; x < s->width; ++x) s->pixels[size_t(y) * s->width + x] = uint8_t((2 * x + y) & 15);
                    std::vector<uint8_t> expected = s->pixels;
                    std::swap(expected, s->pixels);
                    screen_set_color(s, 13);
                    screen_set_draw_mode(s, DRAW_NORMAL);
                    screen_set_line_style(s, style);
                    screen_set_write_mode(s, mode);
                    screen_set_clip(s, c.x1, c.y1, c.x2, c.y2);
                    referenceLine(s, l.x1, l.y1, l.x2, l.y2, LINE_STYLES[style]);
                    std::swap(expected, s->pixels);
                    screen_draw_line(s, l.x1, l.y1, l.x2, l.y2);
                    ASSERT_TRUE(s->pixels == expected) << "style " << style << ", mode " << mode << ", clip " << c.x1 << ","
                                                       << c.y1 << " line " << l.x1 << "," << l.y1 << "-" << l.x2 << "," << l.y2;
                }
}

TEST_F(ScreenTest, SolidColumnsKeepToTheClipInBothDirections) {
    screen_set_color(s, 5);
    screen_set_clip(s, 0, 40, 639, 59);
    for (auto ends : {std::pair<int, int>{-100, 300}, std::pair<int, int>{300, -100}, std::pair<int, int>{45, 50}}) {
        screen_clear(s, 0);
        screen_draw_line(s, 7, ends.first, 7, ends.second);
        const int top = std::max(40, std::min(ends.first, ends.second));
        const int bottom = std::min(59, std::max(ends.first, ends.second));
        Box b = ink();
        EXPECT_EQ(b.x1, 7);
        EXPECT_EQ(b.x2, 7);
        EXPECT_EQ(b.y1, top) << ends.first;
        EXPECT_EQ(b.y2, bottom) << ends.first;
        EXPECT_EQ(count_set(0, 0, 639, 479), bottom - top + 1);
        EXPECT_EQ(px(7, top), 5);
    }
}
