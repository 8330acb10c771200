// The period of prices that the open dialog and command 4 load, from the defaults in the
// configuration record.
#pragma once
#include "module/host_block.h"

constexpr int PERIOD_MAX_DAYS = 9999;

struct OpenPeriod {
    CalendarPos begin;
    int length;          // 1 .. maximumPeriodLength
    bool useCurrentDate; // the period ends today
};

// min(calendar length, 9999), at least 1.
int maximumPeriodLength(const HostBlock* hb);
// The calendar position of today, or the last position when today lies beyond the calendar.
CalendarPos todayPosition(HostBlock* hb);
// The default period of the configuration.
OpenPeriod defaultOpenPeriod(HostBlock* hb);
// Computes begin again after the length or "Use current date" changed, from the current begin.
void recomputeBegin(HostBlock* hb, OpenPeriod* period);
// The position of the last day of the period.
inline CalendarPos periodEnd(const OpenPeriod& p) { return p.begin + p.length - 1; }
// "&Use as default": the period's settings into the configuration record (the caller also
// stores the kind and the include box and sets the configuration-changed flag).
void storePeriodAsDefault(HostBlock* hb, const OpenPeriod& period);
