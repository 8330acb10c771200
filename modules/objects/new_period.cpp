#include "objects/new_period.h"

uint16_t fitPeriodLength(CalendarPos firstPos, unsigned length, unsigned calendarLength) {
    long first = firstPos < 0 ? 0 : long(firstPos);
    long room = long(calendarLength) > first ? long(calendarLength) - first : 1;
    if (room > 0xFFFF) room = 0xFFFF;
    long wanted = length < 1 ? 1 : long(length);
    return uint16_t(wanted > room ? room : wanted);
}

NewPeriod proposedPeriod(CalendarPos todayPos, unsigned configuredLength, unsigned calendarLength) {
    if (calendarLength == 0) return {0, 1};
    if (todayPos < 0) todayPos = 0;
    if (long(todayPos) >= long(calendarLength)) todayPos = CalendarPos(calendarLength - 1);
    return {todayPos, fitPeriodLength(todayPos, configuredLength, calendarLength)};
}
