#include <gtest/gtest.h>

#include "editor/grid_layout.h"

namespace {

LayoutInput window(bool toolbox, bool labels) {
    // A 640 by 400 window at the top left, 8 by 16 characters, 2 pixels spacing, 18-pixel bands,
    // dates of 12 characters; 5000 rows and 20 columns.
    return {0, 20, 639, 419, 8, 16, 2, 18, 18, 96, toolbox, labels, 5000, 0, 20, 0};
}

}  // namespace

TEST(GridLayout, ColumnsFollowEachOther) {
    GridLayout g = computeLayout(window(false, false));
    EXPECT_EQ(g.dateWidth, 96 + 8);
    EXPECT_EQ(g.labelWidth, 0);
    EXPECT_EQ(g.priceLeft, g.dateLeft + g.dateWidth);
    EXPECT_EQ(g.columnWidth, 15 * 8);
    EXPECT_EQ(g.rowHeight, 18);
    GridLayout l = computeLayout(window(true, true));
    EXPECT_GT(l.dateLeft, g.dateLeft);              // the toolbox strip comes first
    EXPECT_EQ(l.labelWidth, 11 * 8 + 4);            // eleven and a half characters
    EXPECT_EQ(l.priceLeft, l.labelLeft + l.labelWidth);
}

TEST(GridLayout, VisibleRowsAndColumnsFromTheWindowAndTheSet) {
    LayoutInput in = window(false, false);
    GridLayout g = computeLayout(in);
    EXPECT_EQ(g.visibleRows, (419 - g.firstRowTop - 18 - 1) / 18);
    EXPECT_EQ(g.visibleColumns, (639 - g.priceLeft - 18 - 1) / 120);
    in.topRow = 4998;  // only two rows left
    in.leftColumn = 19;
    g = computeLayout(in);
    EXPECT_EQ(g.visibleRows, 2);
    EXPECT_EQ(g.visibleColumns, 1);
    EXPECT_GT(g.pageRows, 2);
}

TEST(GridLayout, ShortDatesWhenTheValueFieldDoesNotFit) {
    LayoutInput in = window(false, false);
    EXPECT_FALSE(needsShortDates(computeLayout(in), 8));
    in.right = 300;
    EXPECT_TRUE(needsShortDates(computeLayout(in), 8));
    // No weekday, two-digit day, month and year; order and separator kept, word 1 bit 8 clear.
    EXPECT_EQ(shortDateWord0(0x0285), 0x0216);
    EXPECT_EQ(shortDateWord1(0x012F), 0x002F);
}
