#include "options.h"

#include <cstring>
#include <string>

#include "objfile/trading_calendar.h"

namespace {

struct PeriodEntry {
    const char* word;
    int days;
    const char* name;
};

const PeriodEntry PERIODS[] = {
    {"YEAR", PERIOD_YEAR, "Year"},       {"YEAR2", PERIOD_HALF_YEAR, "Year/2"},
    {"YEAR4", PERIOD_QUARTER, "Year/4"}, {"MONTH", PERIOD_MONTH, "Month"},
    {"WEEK", PERIOD_WEEK, "Week"},       {"DAY", PERIOD_DAY, "Day"},
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int digitsValue(const char* p, int n) {
    int v = 0;
    for (int i = 0; i < n; i++) {
        if (!isDigit(p[i])) return -1;
        v = v * 10 + (p[i] - '0');
    }
    return v;
}

// Recognises one option. `up` is the upper-cased argument with a leading "-" turned into
// "/", `typed` the argument as typed; both have the same length.
bool readOption(const char* up, const char* typed, RunSettings* s) {
    size_t len = std::strlen(up);
    const char* at;
    if (std::strcmp(up, "/W%") == 0) {
        s->view = VIEW_MOMENTUM;
    } else if (std::strcmp(up, "/WDL") == 0) {
        s->view = VIEW_LABELS;
    } else if (std::strcmp(up, "/WBM") == 0) {
        s->view = VIEW_MOVERS;
    } else if (std::strcmp(up, "/LIST") == 0) {
        s->view = VIEW_NAMES;
    } else if ((at = std::strstr(up, "/R="))) {
        // A Linux path: kept as typed.
        s->reportName = typed + (at - up) + 3;
    } else if (std::strcmp(up, "/W") == 0) {
        s->view = VIEW_WIDTH;
    } else if (std::strcmp(up, "/DATE=-1") == 0) {
        s->dateStepsBack++;
    } else if ((at = std::strstr(up, "/DATE=")) && len == 14) {
        const char* p = at + 6;
        if (std::strlen(p) != 8) return false;
        int day = digitsValue(p, 2), month = digitsValue(p + 2, 2), year = digitsValue(p + 4, 4);
        if (day < 0 || month < 0 || year < 0) return false;
        if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return false;
        s->dateGiven = true;
        s->date = CivilDate{year, month, day};
    } else if ((at = std::strstr(up, "/T=")) && len > 3) {
        size_t n = std::strlen(at + 3);
        if (n >= sizeof s->typeLetters) return false;
        std::memcpy(s->typeLetters, at + 3, n + 1);
        s->typeFilter = true;
    } else if ((at = std::strstr(up, "/C=")) && len >= 4 && len <= 7) {
        const char* value = typed + (at - up) + 3;
        size_t n = std::strlen(value);
        if (n < 1 || n > 4) return false;
        std::memcpy(s->currency, value, n + 1);
    } else if ((at = std::strstr(up, "/PERIOD=")) && [&] {
                   for (const PeriodEntry& e : PERIODS)
                       if (std::strcmp(at + 8, e.word) == 0) {
                           s->moversPeriod = e.days;
                           s->moversPeriodName = e.name;
                           return true;
                       }
                   return false;
               }()) {
    } else if ((at = std::strstr(up, "/P")) && (len == 2 || len == 4)) {
        if (len == 2) {
            s->pageByTerminal = true;
            s->pageLength = 0;
        } else {
            if (std::strlen(at + 2) != 2) return false;
            int lines = digitsValue(at + 2, 2);
            if (lines < 0) return false;
            s->pageByTerminal = false;
            s->pageLength = lines;
        }
    } else {
        return false;
    }
    return true;
}

}  // namespace

OptionsResult parseOptions(int argc, char** argv, RunSettings* s, const char** badArgument) {
    *s = RunSettings{};
    s->view = VIEW_DETAIL;
    s->moversPeriod = PERIOD_DAY;
    s->moversPeriodName = "Day";
    if (argc < 2) return OPTIONS_NO_ARGUMENTS;
    if (std::strcmp(argv[1], "/?") == 0 || std::strcmp(argv[1], "-?") == 0 || std::strcmp(argv[1], "-h") == 0 ||
        std::strcmp(argv[1], "--help") == 0)
        return OPTIONS_USAGE;
    s->filePattern = argv[1];
    std::string up;
    for (int i = 2; i < argc; i++) {
        const char* typed = argv[i];
        *badArgument = typed;
        up = typed;
        for (char& c : up)
            if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        if (!up.empty() && up[0] == '-') up[0] = '/';
        if (!readOption(up.c_str(), typed, s)) return OPTIONS_INVALID;
    }
    return OPTIONS_OK;
}
