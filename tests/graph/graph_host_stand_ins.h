// Stand-ins for the host's value services that the graph window calls while it redraws, for
// the redraw tests and the redraw benchmark (which includes this header from the source
// tree): objects found by name in a table the caller fills, the trading calendar, dates as
// DD/MM/YY, extended reals through long double, and the metrics of an 8 x 8 font.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "graph/graph_call.h"
#include "objfile/extended_real.h"
#include "objfile/trading_calendar.h"

namespace graph_stand_ins {

// The objects find_object finds, by name.
inline std::map<std::string, ObjectRecord*> objects;

inline ObjectRecord* findObject(const char* name) {
    auto it = objects.find(name);
    return it == objects.end() ? nullptr : it->second;
}
inline const PackedDate* calendarPosition(PackedDate d) {
    CalendarPos p = calendarPosOnOrBefore(d);
    return p < 0 || p >= CALENDAR_DAYS ? nullptr : tradingCalendar() + p;
}
inline char* formatDate(PackedDate d, const DateFormatPair*, char* out) {
    std::snprintf(out, 16, "%02d/%02d/%02d", dateDay(d), dateMonth(d), dateYear(d) % 100);
    return out;
}
inline uint32_t percentChange(Price a, Price b, int) {
    uint64_t diff = a > b ? a - b : b - a;
    return a ? uint32_t(diff * 25600u / a) : 0;
}
inline uint32_t fixedDivide(uint32_t a, uint32_t b, int n) { return b ? uint32_t((uint64_t(a) << n) / b) : 0xFFFFFFFFu; }
inline char* formatReal(const uint8_t* real, int decimals, char* out) {
    std::snprintf(out, 40, "%.*Lf", decimals, decodeExtendedReal(real));
    return out;
}
inline void parseReal(const char* t, uint8_t* out) { encodeExtendedReal(std::strtold(t, nullptr), out); }
inline int toInt(const char* t) { return std::atoi(t); }
inline char* fitText(const char* t, int, int width, char* out) {
    std::snprintf(out, size_t(width < 0 ? 0 : width) + 1, "%s", t);
    return out;
}

}  // namespace graph_stand_ins

// Fills the value services above into the host block, with the font metrics, the bands of the
// scroll bars and the trading calendar; the drawing services, today and the date width are
// the caller's.
inline void useGraphHostStandIns(HostBlock* hb) {
    namespace g = graph_stand_ins;
    HostServices& s = hb->services;
    s.find_object = g::findObject;
    s.calendar_position = g::calendarPosition;
    s.format_date = g::formatDate;
    s.percent_change = g::percentChange;
    s.fixed_divide = g::fixedDivide;
    s.format_real = g::formatReal;
    s.parse_real = g::parseReal;
    s.atoi = g::toInt;
    s.fit_text = g::fitText;
    hb->charWidth = 8;
    hb->charHeight = 8;
    hb->lineSpacing = 2;
    hb->bottomBandHeight = 18;
    hb->rightBandWidth = 18;
    hb->calendar = tradingCalendar();
    hb->calendarLength = uint16_t(CALENDAR_DAYS);
}
