#include "host/screen/mosaic.h"

#include "host/screen/draw.h"
#include "screen_fixture.h"

// In an 8 x 16 cell the blocks are 4 pixels wide and 5, 6 and 5 rows high.
TEST_F(ScreenTest, MosaicGlyphsSetTheBlocksOfTheirBits) {
    struct Case {
        int glyph;
        int x1, y1, x2, y2;  // the ink's bounding box in the cell
        int pixels;
    } cases[] = {
        {64, 0, 0, 7, 15, 128},  // every block
        {2, 0, 0, 3, 4, 20},     // top left
        {3, 4, 0, 7, 4, 20},     // top right
        {5, 0, 5, 3, 10, 24},    // middle left
        {9, 4, 5, 7, 10, 24},    // middle right
        {17, 0, 11, 3, 15, 20},  // bottom left
        {33, 4, 11, 7, 15, 20},  // bottom right
    };
    for (const Case& c : cases) {
        screenClear(s, 0);
        screenSetColor(s, 14);
        screenDrawMosaic(s, 100, 200, c.glyph, false);
        Box b = ink();
        ASSERT_FALSE(b.empty) << c.glyph;
        EXPECT_EQ(b.x1, 100 + c.x1) << c.glyph;
        EXPECT_EQ(b.y1, 200 + c.y1) << c.glyph;
        EXPECT_EQ(b.x2, 100 + c.x2) << c.glyph;
        EXPECT_EQ(b.y2, 200 + c.y2) << c.glyph;
        EXPECT_EQ(count_set(0, 0, s->width - 1, s->height - 1), c.pixels) << c.glyph;
        EXPECT_EQ(px(100 + c.x1, 200 + c.y1), 14);
    }
}

TEST_F(ScreenTest, SeparatedMosaicLeavesAGapLeftAndBelowEachBlock) {
    screenClear(s, 0);
    screenSetColor(s, 4);
    screenDrawMosaic(s, 100, 200, 64, true);
    EXPECT_EQ(count_set(0, 0, s->width - 1, s->height - 1), 2 * 3 * (4 + 5 + 4));
    for (int y = 200; y < 216; y++) {
        EXPECT_EQ(px(100, y), 0) << y;
        EXPECT_EQ(px(104, y), 0) << y;
    }
    for (int x = 100; x < 108; x++) {
        EXPECT_EQ(px(x, 204), 0);
        EXPECT_EQ(px(x, 210), 0);
        EXPECT_EQ(px(x, 215), 0);
    }
    EXPECT_EQ(px(101, 200), 4);
}

TEST_F(ScreenTest, MosaicGlyphOneAndGlyphsOutsideTheRangeDrawNothing) {
    screenClear(s, 0);
    screenSetColor(s, 15);
    for (int glyph : {1, 0, -3, 65, 255}) screenDrawMosaic(s, 100, 200, glyph, false);
    EXPECT_TRUE(ink().empty);
}
