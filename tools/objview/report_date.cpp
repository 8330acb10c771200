/*
 * Settles which trading day a run reports on: today() supplies the current date, and
 * placeReportDate moves the chosen date to the trading day on or before it, then steps back.
 */
#include "report_date.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

CivilDate today() {
    const char* fixed = std::getenv("TQ_TODAY");
    int y, m, d;
    char rest;
    // A result of 3 means %c found nothing after the day, and the month is checked before
    // daysInMonth uses it.
    if (fixed && std::sscanf(fixed, "%4d-%2d-%2d%c", &y, &m, &d, &rest) == 3 && m >= 1 && m <= 12 && d >= 1 &&
        d <= daysInMonth(y, m))
        return CivilDate{y, m, d};
    time_t t = time(nullptr);
    struct tm tm;
    localtime_r(&t, &tm);
    return CivilDate{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

ReportDate placeReportDate(const RunSettings& settings, CivilDate now) {
    CivilDate date = settings.dateGiven ? settings.date : now;
    ReportDate r{NO_POSITION, date};
    if (!isValidDate(date.year, date.month, date.day)) return r;
    CalendarPos pos = calendarPosOnOrBefore(packDate(date.year, date.month, date.day));
    if (pos == NO_POSITION) return r;
    PackedDate placed = calendarDate(pos);
    r.shown = CivilDate{dateYear(placed), dateMonth(placed), dateDay(placed)};
    // Tested before subtracting: position 2 with 3 steps keeps NO_POSITION but shows the placed
    // day.
    if (pos < settings.dateStepsBack) return r;
    pos -= settings.dateStepsBack;
    placed = calendarDate(pos);
    r.pos = pos;
    r.shown = CivilDate{dateYear(placed), dateMonth(placed), dateDay(placed)};
    return r;
}
