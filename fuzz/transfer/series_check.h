// What every reader's result must hold, whatever the bytes: a series inside the calendar and
// a precision that the decimals shown belong to.
#pragma once
#include <cstdlib>

#include "objfile/trading_calendar.h"
#include "transfer/imported_series.h"

inline void checkSeries(ImportResult result, const ImportedSeries& s) {
    if (result != IMPORT_OK) {
        if (!s.prices.empty()) std::abort();
        return;
    }
    if (s.prices.empty() || s.prices.size() > 0xFFFF) std::abort();
    if (s.firstPos < 0 || s.firstPos + CalendarPos(s.prices.size()) > CALENDAR_DAYS) std::abort();
    if (s.decimalsShown > 6 || s.precisionBits != precisionBitsForDecimals(s.decimalsShown)) {
        if (s.precisionBits != 8) std::abort();  // the binary formats: 8 bits, 2 decimals
    }
    for (Price p : s.prices)
        if (p == PRICE_EMPTY) std::abort();  // every day is a price, N/A or N/T
}
