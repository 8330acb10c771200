// The report date of a run: the date given with /DATE= or today, placed on the trading-day
// calendar and stepped back by each /DATE=-1.
#pragma once
#include "objfile/trading_calendar.h"
#include "run_settings.h"

struct ReportDate {
    CalendarPos pos;  // NO_POSITION when the date lies outside the calendar
    CivilDate shown;  // the placed trading day, or the date as given when it cannot be placed
};

// Today from the clock, or from TQ_TODAY=YYYY-MM-DD when that holds a real date.
CivilDate today();
ReportDate placeReportDate(const RunSettings& settings, CivilDate today);
