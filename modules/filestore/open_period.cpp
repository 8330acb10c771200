#include "filestore/open_period.h"

namespace {

CalendarPos positionOf(HostBlock* hb, PackedDate date) {
    const PackedDate* entry = hb->services.calendar_position(date);
    if (!entry || !hb->calendar) return NO_POSITION;
    return CalendarPos(entry - hb->calendar);
}

// begin from a start position: ends today with "Use current date", otherwise kept within
// the calendar so that begin + length does not pass its end.
CalendarPos placeBegin(HostBlock* hb, CalendarPos start, int length, bool useCurrentDate) {
    CalendarPos n = hb->calendarLength;
    CalendarPos begin = useCurrentDate ? todayPosition(hb) - length + 1 : start;
    if (begin + length > n) begin = n - length;
    if (begin < 0) begin = 0;
    return begin;
}

}  // namespace

int maximumPeriodLength(const HostBlock* hb) {
    int n = hb->calendarLength;
    if (n > PERIOD_MAX_DAYS) n = PERIOD_MAX_DAYS;
    return n < 1 ? 1 : n;
}

CalendarPos todayPosition(HostBlock* hb) {
    CalendarPos pos = positionOf(hb, hb->services.today());
    if (pos == NO_POSITION) return hb->calendarLength > 0 ? hb->calendarLength - 1 : 0;
    return pos;
}

OpenPeriod defaultOpenPeriod(HostBlock* hb) {
    const ConfigRecord& c = hb->config;
    OpenPeriod p{};
    p.length = configOpenPeriodLength(c);
    int most = maximumPeriodLength(hb);
    if (p.length > most) p.length = most;
    if (p.length < 1) p.length = 1;
    p.useCurrentDate = configOpenPeriodEndsToday(c) != 0;
    CalendarPos start;
    PackedDate beginDate = configOpenPeriodBegin(c);
    CalendarPos today = todayPosition(hb);
    if (beginDate == 0) {
        // Not set yet: the period that ends today.
        start = today + 1 < p.length ? 0 : today - p.length + 1;
    } else {
        start = positionOf(hb, beginDate);
        if (start == NO_POSITION) start = 0;
    }
    p.begin = placeBegin(hb, start, p.length, p.useCurrentDate);
    return p;
}

void recomputeBegin(HostBlock* hb, OpenPeriod* period) {
    period->begin = placeBegin(hb, period->begin, period->length, period->useCurrentDate);
}

void storePeriodAsDefault(HostBlock* hb, const OpenPeriod& period) {
    ConfigRecord& c = hb->config;
    setConfigOpenPeriodBegin(c, hb->calendar[period.begin]);
    setConfigOpenPeriodLength(c, uint16_t(period.length));
    setConfigOpenPeriodEndsToday(c, period.useCurrentDate ? 1 : 0);
}
