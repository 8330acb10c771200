#include "objfile/trading_calendar.h"

#include <algorithm>

namespace {

struct CalendarTable {
    PackedDate dates[CALENDAR_DAYS + 1];
    CalendarTable() {
        int n = 0;
        int wd = dayOfWeek(1980, 1, 1);
        for (int y = 1980; y <= 2107; y++)
            for (int m = 1; m <= 12; m++)
                for (int d = 1, dim = daysInMonth(y, m); d <= dim; d++, wd = (wd + 1) % 7)
                    if (wd != 0 && wd != 6 && n < CALENDAR_DAYS) dates[n++] = packDate(y, m, d);
        dates[n] = 0;
    }
};

const CalendarTable& table() {
    static const CalendarTable t;
    return t;
}

}  // namespace

const PackedDate* tradingCalendar() { return table().dates; }

PackedDate calendarDate(CalendarPos pos) {
    if (pos < 0 || pos >= CALENDAR_DAYS) return 0;
    return table().dates[pos];
}

CalendarPos calendarPosOnOrBefore(PackedDate date) {
    if (!isValidPackedDate(date)) return NO_POSITION;
    const PackedDate* first = table().dates;
    const PackedDate* last = first + CALENDAR_DAYS;
    const PackedDate* it = std::upper_bound(first, last, date);
    if (it == first) return NO_POSITION;
    return CalendarPos(it - first - 1);
}

CalendarPos calendarPosExact(PackedDate date) {
    CalendarPos pos = calendarPosOnOrBefore(date);
    return pos != NO_POSITION && table().dates[pos] == date ? pos : NO_POSITION;
}
