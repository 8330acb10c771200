// tqsamplegen: writes a directory of realistic object files (random-walk prices over a span
// of years ending today, holidays, a few date labels) for trying the tools and for benchmarks.
//
//   tqsamplegen DIR COUNT [YEARS]
//
// The first files carry the names of well-known securities; beyond those they are numbered.
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "objfile/default_object.h"
#include "objfile/object_file.h"
#include "objfile/object_type.h"
#include "objfile/trading_calendar.h"

namespace {

// The template for one generated file. It does not own its strings, so they must outlive the
// writeSample call; start is the price before scaling to raw units.
struct Sample {
    const char* name;
    const char* description;
    const char* market;
    const char* country;
    uint8_t type;
    const char* currency;
    double start;
    int decimals;
};

// Row order matters: file number i uses row i modulo the table size, and the first pass takes the
// names as they stand.
const Sample SAMPLES[] = {
    {"AHOLD", "Koninklijke Ahold N.V.", "Amsterdam", "Netherlands", OBJECT_SHARE, "HFL", 48.5, 2},
    {"AKZO", "Akzo Nobel N.V.", "Amsterdam", "Netherlands", OBJECT_SHARE, "HFL", 190.0, 2},
    {"PHILIPS", "Koninklijke Philips Electronics", "Amsterdam", "Netherlands", OBJECT_SHARE, "HFL", 55.2, 2},
    {"SHELL", "Royal Dutch Shell", "London", "United Kingdom", OBJECT_SHARE, "GBP", 12.3, 3},
    {"AEX", "AEX index", "Amsterdam", "Netherlands", OBJECT_INDEX, "", 420.0, 2},
    {"DAX", "DAX 30 index", "Frankfurt", "Germany", OBJECT_INDEX, "", 1800.0, 2},
    {"USDHFL", "US dollar in guilders", "Interbank", "Netherlands", OBJECT_CURRENCY, "HFL", 1.85, 4},
    {"GOLD", "Gold, troy ounce", "London", "United Kingdom", OBJECT_PRECIOUS_METAL, "USD", 380.0, 2},
    {"SILVER", "Silver, troy ounce", "London", "United Kingdom", OBJECT_PRECIOUS_METAL, "USD", 5.2, 3},
    {"NL10Y", "Dutch state loan 10 years", "Amsterdam", "Netherlands", OBJECT_BOND, "HFL", 101.5, 2},
    {"ROBECO", "Robeco N.V.", "Amsterdam", "Netherlands", OBJECT_INVESTMENT_FUND, "HFL", 98.0, 2},
    {"AEXC400", "AEX call 400", "EOE", "Netherlands", OBJECT_CALL_OPTION, "HFL", 22.0, 2},
    {"AEXP400", "AEX put 400", "EOE", "Netherlands", OBJECT_PUT_OPTION, "HFL", 8.0, 2},
    {"FTI", "Future on the AEX index", "FTA", "Netherlands", OBJECT_FUTURE, "HFL", 421.0, 1},
    {"KPN", "Koninklijke KPN N.V.", "Amsterdam", "Netherlands", OBJECT_SHARE, "EUR", 14.0, 2},
    {"UNILEVER", "Unilever N.V.", "Amsterdam", "Netherlands", OBJECT_SHARE, "EUR", 44.0, 2},
    {"IBM", "International Business Machines", "New York", "United States", OBJECT_SHARE, "$", 110.0, 2},
    {"SIEMENS", "Siemens AG", "Frankfurt", "Germany", OBJECT_SHARE, "DM", 70.0, 2},
    {"NESTLE", "Nestle S.A.", "Zurich", "Switzerland", OBJECT_SHARE, "SFR", 1500.0, 0},
    {"MISC1", "Bottle of wine, Bordeaux 1990", "", "France", OBJECT_MISC, "", 30.0, 2},
};

// Shared by all random draws and reseeded for each file. Adding, removing or reordering a draw
// changes everything generated after it in that file.
uint64_t rngState;
double uniform() {
    // The unsigned arithmetic wraps modulo 2^64 by design; the top 53 bits then fill a double
    // exactly, giving a value from 0 up to but not including 1.
    rngState = rngState * 6364136223846793005ull + 1442695040888963407ull;
    return double(rngState >> 11) / double(1ull << 53);
}
// Box-Muller transform: two uniform draws make one standard normal value. The added 1e-12 keeps
// log away from zero.
double gaussian() {
    double u = uniform() + 1e-12, v = uniform();
    return std::sqrt(-2 * std::log(u)) * std::cos(2 * M_PI * v);
}

// A fixed date in TQ_TODAY makes runs repeatable; an unreadable or invalid one falls back to the
// clock.
PackedDate today() {
    const char* fixed = std::getenv("TQ_TODAY");
    int y, m, d;
    if (fixed && std::sscanf(fixed, "%d-%d-%d", &y, &m, &d) == 3 && isValidDate(y, m, d)) return packDate(y, m, d);
    time_t t = time(nullptr);
    struct tm tm;
    localtime_r(&t, &tm);
    return packDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

bool writeSample(const std::string& dir, const Sample& s, int years, CalendarPos lastPos) {
    // The graph settings are those of a new object: a visible price line, labelled axes.
    ObjectInfo info;
    // Must come first: the lines below replace selected defaults, and the label width is later
    // read back as a minimum.
    factoryDefaultObject(&info, calendarDate(0));
    std::snprintf(info.description, sizeof info.description, "%s", s.description);
    std::snprintf(info.market, sizeof info.market, "%s", s.market);
    std::snprintf(info.country, sizeof info.country, "%s", s.country);
    std::snprintf(info.source, sizeof info.source, "%s", "Teletext");
    info.type = s.type;
    std::snprintf(info.currency, sizeof info.currency, "%s", s.currency);
    // Stores one decimal more than is shown, at most 6: 2 shown decimals ask for the bits of 3.
    info.precisionBits = uint8_t(precisionBitsForDecimals(s.decimals + 1 > 6 ? 6 : s.decimals + 1));
    info.decimalsShown = uint8_t(s.decimals);
    info.warnDifference = 10;
    info.graphLength = PERIOD_YEAR;
    // The graph covers the last PERIOD_YEAR trading days including lastPos, or starts at position
    // 0 when there are fewer.
    info.graphFirstDate = calendarDate(lastPos + 1 > CalendarPos(PERIOD_YEAR) ? lastPos + 1 - CalendarPos(PERIOD_YEAR) : 0);
    // The price axis is labelled in the object's own currency.
    factory_object::copyText(info.valueScales[0].text, sizeof info.valueScales[0].text, s.currency);

    size_t days = size_t(years) * PERIOD_YEAR;
    // The span is cut at the calendar's start and days is recounted: with lastPos 99 and 250 days
    // wanted, firstPos is 0 and days becomes 100.
    CalendarPos firstPos = lastPos + 1 > CalendarPos(days) ? lastPos + 1 - CalendarPos(days) : 0;
    days = size_t(lastPos - firstPos + 1);
    std::vector<Price> prices(days);
    double scale = double(1u << info.precisionBits);
    double p = s.start, highest = p;
    for (size_t i = 0; i < days; i++) {
        // Multiplying by an exponential keeps the price positive. The walk also moves on holidays,
        // whose price is then replaced by a marker.
        p *= std::exp(0.0002 + 0.015 * gaussian());
        highest = std::max(highest, p);
        PackedDate date = calendarDate(firstPos + CalendarPos(i));
        bool holiday = (dateMonth(date) == 12 && (dateDay(date) == 25 || dateDay(date) == 26)) ||
                       (dateMonth(date) == 1 && dateDay(date) == 1);
        double raw = p * scale;
        // The limit is tested before the cast, since converting a double that does not fit the
        // integer type is undefined.
        prices[i] = holiday ? PRICE_NT : raw >= double(PRICE_MAX) ? PRICE_MAX : Price(raw);
    }
    // About three files in ten lack the final day's price. Spans of 3 days or fewer skip the draw
    // as well.
    if (days > 3 && uniform() < 0.3) prices[days - 1] = PRICE_NA;
    // The value axes wide enough for the highest price with its unit, a space, the point and
    // the scale's decimals, so that no label is cut to stars; never narrower than a new object's.
    int digits = 1;
    // Counts the digits before the point: 1800 is divided to 180, 18 and 1.8, giving 4.
    for (double d = highest; d >= 10 && digits < 16; d /= 10) digits++;
    int width = int(std::strlen(s.currency)) + 1 + digits + 1 + factory_object::SCALE_DECIMALS;
    // The default width must not exceed 16, because std::clamp needs its lower bound at or below
    // the upper one.
    info.leftLabelWidth = info.rightLabelWidth = uint8_t(std::clamp(width, int(info.leftLabelWidth), 16));

    std::vector<DateLabelEntry> labels;
    // Each year gives one chance in two of a label, but its day is drawn from the whole span, not
    // from that year.
    for (int y = 0; y < years && days > 0; y++) {
        if (uniform() < 0.5) continue;
        size_t at = size_t(uniform() * double(days));
        DateLabelEntry l{};
        std::snprintf(l.text, sizeof l.text, "%s", uniform() < 0.7 ? "Ex-dividend" : "Annual report");
        l.date = calendarDate(firstPos + CalendarPos(at));
        bool dup = false;
        // The first label on a date wins; a later one for the same day is dropped, so dates stay
        // unique.
        for (auto& e : labels) dup |= e.date == l.date;
        if (!dup) labels.push_back(l);
    }
    std::sort(labels.begin(), labels.end(), [](auto& a, auto& b) { return a.date < b.date; });

    // The buffer is sized from the same label and day counts that the encoder receives; change
    // them together.
    std::vector<uint8_t> file(objectFileSize(labels.size(), days));
    encodeObjectFile(info, calendarDate(firstPos), labels.data(), labels.size(), prices.data(), days, file.data());
    std::string path = dir + "/" + s.name + ".TQO";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(file.data(), 1, file.size(), f) == file.size();
    // The close comes first in the test so that it also happens after a short write, and a failed
    // final flush counts as an error.
    return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: tqsamplegen DIR COUNT [YEARS]\n");
        return 2;
    }
    std::string dir = argv[1];
    long count = std::strtol(argv[2], nullptr, 10);
    int years = argc > 3 ? std::atoi(argv[3]) : 20;
    // Text that is not a number parses as 0 and is refused here. The upper count keeps file
    // numbers within five digits.
    if (count < 1 || count > 99999 || years < 1 || years > 100) {
        std::fprintf(stderr, "tqsamplegen: bad count or years\n");
        return 2;
    }
    // The result is ignored because the directory may already exist; if it cannot be used, opening
    // the first file fails.
    mkdir(dir.c_str(), 0777);
    CalendarPos lastPos = calendarPosOnOrBefore(today());
    // A date that cannot be placed on the calendar still gives a usable last day.
    if (lastPos == NO_POSITION) lastPos = CALENDAR_DAYS_TO_2000 - 1;
    const size_t known = sizeof SAMPLES / sizeof SAMPLES[0];
    for (long i = 0; i < count; i++) {
        // Seeding from the file number alone makes a file's content independent of COUNT.
        rngState = uint64_t(i) * 2654435761u + 12345;
        Sample s = SAMPLES[size_t(i) % known];
        char name[24];
        // With 20 rows, file 20 becomes OBJ00020: it reuses the first row's type, market and
        // currency but draws a start price from 5 up to 205. The name buffer lives until
        // writeSample returns.
        if (size_t(i) >= known) {
            std::snprintf(name, sizeof name, "OBJ%05ld", i);
            s.name = name;
            s.start = 5 + uniform() * 200;
        }
        // The first failure ends the run; files already written stay.
        if (!writeSample(dir, s, years, lastPos)) {
            std::fprintf(stderr, "tqsamplegen: cannot write %s/%s.TQO\n", dir.c_str(), s.name);
            return 1;
        }
    }
    return 0;
}
