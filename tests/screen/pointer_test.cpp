#include "host/screen/pointer.h"

#include <vector>

#include "screen_fixture.h"

TEST_F(ScreenTest, HideMouseCountsAndNeverGoesBelowShown) {
    EXPECT_TRUE(screen_pointer_visible(s));
    screen_hide_mouse(s, 1);
    screen_hide_mouse(s, 1);
    EXPECT_FALSE(screen_pointer_visible(s));
    screen_hide_mouse(s, 0);
    EXPECT_FALSE(screen_pointer_visible(s));
    screen_hide_mouse(s, 0);
    EXPECT_TRUE(screen_pointer_visible(s));
    screen_hide_mouse(s, 0);  // one show too many
    screen_hide_mouse(s, 1);
    EXPECT_FALSE(screen_pointer_visible(s));
}

TEST_F(ScreenTest, DrawingStepsHideThePointerOnlyWhereTheyDraw) {
    screen_pointer_move(s, 300, 200);
    screen_begin_draw(s, 0, 0, 100, 100);  // far from the pointer
    EXPECT_TRUE(screen_pointer_visible(s));
    screen_begin_draw(s, 290, 190, 310, 210);  // nested, under the pointer
    EXPECT_FALSE(screen_pointer_visible(s));
    screen_end_draw(s);
    EXPECT_TRUE(screen_pointer_visible(s));
    screen_end_draw(s);
    screen_end_draw(s);  // one end too many does no harm
    EXPECT_EQ(s->pointer.draw_depth, 0);
    screen_begin_draw(s, 290, 190, 310, 210);
    screen_end_draw(s);
    EXPECT_TRUE(screen_pointer_visible(s));
}

TEST_F(ScreenTest, ThePointerIsLaidOverACopyOnly) {
    screen_pointer_move(s, 100, 100);
    const uint64_t before = whole();
    std::vector<uint8_t> out(s->pixels.size());
    screen_compose(s, out.data(), true);
    EXPECT_EQ(whole(), before);  // the framebuffer itself is untouched
    // The arrow's tip is its hot spot: black there, white inside.
    EXPECT_EQ(out[100 * 640 + 100], 0);
    EXPECT_EQ(out[102 * 640 + 101], 15);
    screen_hide_mouse(s, 1);
    screen_compose(s, out.data(), true);
    EXPECT_EQ(out[102 * 640 + 101], 0);
    screen_hide_mouse(s, 0);
    screen_compose(s, out.data(), false);
    EXPECT_EQ(out[102 * 640 + 101], 0);
}

TEST_F(ScreenTest, PointerAreasGiveTheirShape) {
    screen_pointer_move(s, 50, 50);
    EXPECT_EQ(screen_pointer_shape_now(s), POINTER_ARROW);
    ASSERT_TRUE(screen_set_pointer_area(s, 40, 40, 60, 60, POINTER_CROSS));
    EXPECT_EQ(screen_pointer_shape_now(s), POINTER_CROSS);
    screen_pointer_move(s, 61, 50);
    EXPECT_EQ(screen_pointer_shape_now(s), POINTER_ARROW);
    screen_set_pointer_shape(s, POINTER_HOURGLASS);
    EXPECT_EQ(screen_pointer_shape_now(s), POINTER_HOURGLASS);
    screen_normal_pointer(s);
    screen_pointer_move(s, 50, 50);
    EXPECT_EQ(screen_pointer_shape_now(s), POINTER_ARROW);
    for (int i = 0; i < POINTER_AREA_MAX; ++i) EXPECT_TRUE(screen_set_pointer_area(s, 0, 0, 1, 1, POINTER_TEXT));
    EXPECT_FALSE(screen_set_pointer_area(s, 0, 0, 1, 1, POINTER_TEXT));
}

TEST_F(ScreenTest, PointerStaysOnTheScreen) {
    screen_pointer_move(s, -5, 9000);
    EXPECT_EQ(s->pointer.x, 0);
    EXPECT_EQ(s->pointer.y, 479);
}

TEST(PointerShapeTest, ShapesAreSixteenSquareWithTheHotSpotInside) {
    for (const PointerShape& p : POINTER_SHAPES) {
        EXPECT_GE(p.hot_x, 0);
        EXPECT_LT(p.hot_x, POINTER_SIZE);
        EXPECT_GE(p.hot_y, 0);
        EXPECT_LT(p.hot_y, POINTER_SIZE);
        for (const char* r : p.rows) {
            ASSERT_EQ(strlen(r), size_t(POINTER_SIZE)) << p.name;
            for (const char* c = r; *c; ++c) EXPECT_TRUE(*c == 'X' || *c == '.' || *c == ' ') << p.name;
        }
    }
}
