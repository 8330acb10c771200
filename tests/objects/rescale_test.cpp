#include <gtest/gtest.h>

#include "objects/new_period.h"
#include "objfile/price_rescale.h"

namespace {

struct RescaleCase {
    Price raw;
    int fromBits, toBits;
    Price expected;
};

TEST(Rescale, ShiftsRealPricesAndKeepsMarkers) {
    const RescaleCase cases[] = {
        {12345, 11, 8, 1543},            // 3 to 2 decimals: 6.0278 becomes 6.0273
        {1543, 8, 11, 12344},            // and back: the dropped bits stay lost
        {0, 8, 21, 0},                   // no limit stays no limit
        {400, 8, 8, 400},
        {0x1FFFFFFF, 8, 11, 0xFFFFFFF8}, // the largest that fits three more bits
        {PRICE_EMPTY, 11, 8, PRICE_EMPTY},
        {PRICE_NA, 8, 11, PRICE_NA},
        {PRICE_NT, 0, 21, PRICE_NT},
        {PRICE_MAX, 21, 0, PRICE_MAX >> 21},
    };
    for (const RescaleCase& c : cases) {
        EXPECT_TRUE(rescaleFits(c.raw, c.fromBits, c.toBits)) << c.raw;
        EXPECT_EQ(rescalePrice(c.raw, c.fromBits, c.toBits), c.expected) << c.raw << " " << c.fromBits << "->" << c.toBits;
    }
}

TEST(Rescale, RefusesValuesThatLeaveThirtyTwoBits) {
    EXPECT_FALSE(rescaleFits(0x20000000, 8, 11));
    EXPECT_FALSE(rescaleFits(2, 0, 31 + 1));
    EXPECT_TRUE(rescaleFits(0x20000000, 11, 8));
    Price prices[] = {PRICE_NA, 5, 0x20000000, PRICE_EMPTY};
    Price limits[] = {0, 7};
    RescaleCheck check = checkRescale(prices, 4, limits, 2, 8, 11);
    EXPECT_FALSE(check.fits);
    EXPECT_TRUE(check.anyPrice);
    EXPECT_EQ(check.largest, 0x20000000u);
    // A limit alone can be the value that does not fit.
    Price small[] = {1, 2};
    Price bigLimit[] = {0, 0x40000000};
    check = checkRescale(small, 2, bigLimit, 2, 0, 5);
    EXPECT_FALSE(check.fits);
    EXPECT_EQ(check.largest, 0x40000000u);
}

TEST(Rescale, ConvertsAnArrayInPlace) {
    Price prices[] = {12345, PRICE_NA, PRICE_NT, PRICE_EMPTY, 2048};
    rescalePrices(prices, 5, 11, 8);
    const Price expected[] = {1543, PRICE_NA, PRICE_NT, PRICE_EMPTY, 256};
    for (int i = 0; i < 5; i++) EXPECT_EQ(prices[i], expected[i]) << i;
}

TEST(NewPeriod, StartsTodayAndStopsAtTheCalendarEnd) {
    NewPeriod p = proposedPeriod(1000, 262, CALENDAR_DAYS);
    EXPECT_EQ(p.firstPos, 1000);
    EXPECT_EQ(p.length, 262);
    p = proposedPeriod(CALENDAR_DAYS - 10, 262, CALENDAR_DAYS);
    EXPECT_EQ(p.length, 10);
    EXPECT_EQ(fitPeriodLength(5, 0, CALENDAR_DAYS), 1);  // a period has at least one day
    EXPECT_EQ(fitPeriodLength(0, 70000, CALENDAR_DAYS), CALENDAR_DAYS);
}

}  // namespace
