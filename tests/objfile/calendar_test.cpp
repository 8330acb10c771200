#include <gtest/gtest.h>

#include "objfile/trading_calendar.h"

TEST(TradingCalendar, SpansWeekdays1980To2107) {
    EXPECT_EQ(calendarDate(0), packDate(1980, 1, 1));
    EXPECT_EQ(calendarDate(CALENDAR_DAYS_TO_2000 - 1), packDate(2000, 12, 29));
    EXPECT_EQ(calendarDate(CALENDAR_DAYS - 1), packDate(2107, 12, 30));
    EXPECT_EQ(tradingCalendar()[CALENDAR_DAYS], 0);
    EXPECT_EQ(calendarDate(CALENDAR_DAYS), 0);
    EXPECT_EQ(calendarDate(-1), 0);
    for (CalendarPos p = 1; p < CALENDAR_DAYS; p++) {
        PackedDate d = calendarDate(p);
        int wd = dayOfWeek(dateYear(d), dateMonth(d), dateDay(d));
        ASSERT_TRUE(wd >= 1 && wd <= 5) << p;
        ASSERT_LT(calendarDate(p - 1), d);
    }
}

TEST(TradingCalendar, PositionOnOrBefore) {
    struct Case {
        PackedDate date;
        PackedDate expect;  // 0 = no position
    } cases[] = {
        {packDate(1995, 12, 15), packDate(1995, 12, 15)},  // Friday
        {packDate(1995, 12, 16), packDate(1995, 12, 15)},  // Saturday
        {packDate(1995, 12, 17), packDate(1995, 12, 15)},  // Sunday
        {packDate(1995, 12, 18), packDate(1995, 12, 18)},  // Monday
        {packDate(1980, 1, 1), packDate(1980, 1, 1)},
        {packDate(2107, 12, 31), packDate(2107, 12, 30)},
        {packDate(2000, 2, 29), packDate(2000, 2, 29)},
        {packDate(1999, 2, 29), 0},  // no such day
        {0, 0},
    };
    for (const Case& c : cases) {
        CalendarPos pos = calendarPosOnOrBefore(c.date);
        if (c.expect == 0) {
            EXPECT_EQ(pos, NO_POSITION) << c.date;
        } else {
            EXPECT_EQ(calendarDate(pos), c.expect) << c.date;
        }
    }
    EXPECT_EQ(calendarPosExact(packDate(1995, 12, 16)), NO_POSITION);
    EXPECT_EQ(calendarPosExact(packDate(1995, 12, 15)), calendarPosOnOrBefore(packDate(1995, 12, 15)));
}

TEST(PackedDate, LayoutMatchesDosFileDate) {
    EXPECT_EQ(packDate(1980, 1, 1), 0x0021);
    PackedDate d = packDate(1995, 12, 15);
    EXPECT_EQ(d, (15 << 9) | (12 << 5) | 15);
    EXPECT_EQ(dateYear(d), 1995);
    EXPECT_EQ(dateMonth(d), 12);
    EXPECT_EQ(dateDay(d), 15);
}
