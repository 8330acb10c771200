// The period of a new object, in calendar positions: where it begins and how many trading
// days it holds. It never runs past the end of the calendar.
#pragma once
#include <cstdint>

#include "objfile/trading_calendar.h"

struct NewPeriod {
    CalendarPos firstPos;
    uint16_t length;
};

// A length of 1 or more that fits from `firstPos` to the end of the calendar (and in 16 bits).
uint16_t fitPeriodLength(CalendarPos firstPos, unsigned length, unsigned calendarLength);
// The period that the dialog proposes: from today's position, the configured length.
NewPeriod proposedPeriod(CalendarPos todayPos, unsigned configuredLength, unsigned calendarLength);
