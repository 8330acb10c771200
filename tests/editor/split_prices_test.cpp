#include <gtest/gtest.h>

#include "editor/split_prices.h"

namespace {

uint32_t divide(uint32_t a, uint32_t b, int n) { return uint32_t((uint64_t(a) << n) / b); }

ObjectRecord object(CalendarPos firstPos, uint16_t dayCount) {
    ObjectRecord o{};
    o.firstPos = firstPos;
    o.dayCount = dayCount;
    return o;
}

}  // namespace

TEST(SplitPrices, MarkersStayAndRealPricesAreDivided) {
    Price prices[] = {100 * 256, PRICE_NA, PRICE_NT, PRICE_EMPTY, 51 * 256, 7 * 256};
    splitPrices(prices, 0, 5, 2, 8, divide);
    EXPECT_EQ(prices[0], 50u * 256);
    EXPECT_EQ(prices[1], PRICE_NA);
    EXPECT_EQ(prices[2], PRICE_NT);
    EXPECT_EQ(prices[3], PRICE_EMPTY);
    EXPECT_EQ(prices[4], 51u * 128);
    EXPECT_EQ(prices[5], 7u * 256);  // outside the period
    Price big[] = {999u << 21};
    splitPrices(big, 0, 1, 999, 21, divide);
    EXPECT_EQ(big[0], 1u << 21);
}

TEST(SplitPrices, StartingLength) {
    ObjectSet set{};
    set.firstRowPos = 100;
    struct Case {
        CalendarPos firstPos;
        uint16_t dayCount;
        int cursorRow, length, lengthMax;
    } cases[] = {
        {100, 50, 9, 10, 50},        // from the object's first day to the cursor row
        {100, 50, 0, 1, 50},         // on the first day
        {105, 50, 2, 1, 50},         // before the object's first day
        {90, 50, 30, 1, 50},         // the object starts before the set: always 1
        {100, 5, 20, 5, 5},          // no more than the object's days
        {100, 20000, 15000, 9999, 9999},
    };
    for (const Case& c : cases) {
        ObjectRecord o = object(c.firstPos, c.dayCount);
        SplitValues v = splitStartValues(&set, &o, c.cursorRow);
        EXPECT_EQ(v.factor, 2);
        EXPECT_EQ(v.length, c.length) << c.firstPos << " " << c.cursorRow;
        EXPECT_EQ(v.lengthMax, c.lengthMax);
        EXPECT_EQ(v.start, 0);
    }
}

TEST(SplitPrices, PeriodStaysInsideTheObject) {
    SplitValues v{2, 3, 10, 7};
    keepPeriodInside(&v, 10);
    EXPECT_EQ(v.start, 7);
    v.length = 6;
    keepPeriodInside(&v, 10);
    EXPECT_EQ(v.start, 4);
    v.length = 12;
    keepPeriodInside(&v, 10);
    EXPECT_EQ(v.length, 10);
    EXPECT_EQ(v.start, 0);
}
