// The momentum view (/W%): the change of each object's price on the report date against its
// prices 2 years, 1 year, half a year, a quarter, a month, a week and a day earlier.
#include "messages.h"
#include "price_window.h"
#include "relative_change.h"
#include "views.h"

namespace {

const int PERIODS[] = {PERIOD_TWO_YEARS, PERIOD_YEAR, PERIOD_HALF_YEAR, PERIOD_QUARTER,
                       PERIOD_MONTH,     PERIOD_WEEK, PERIOD_DAY};

void printNaLine(RunState& run) { outputText(run.out, LINE_MOMENTUM_NA, sizeof LINE_MOMENTUM_NA - 1); }

}  // namespace

void momentumHeading(RunState& run) {
    const CivilDate& d = run.reportDate.shown;
    outputLine(run.out, HEAD_MOMENTUM, unsigned(d.day), unsigned(d.month), unsigned(d.year));
    printFilterHeading(run);
    outputText(run.out, TABLE_MOMENTUM, sizeof TABLE_MOMENTUM - 1);
}

void momentumEntry(RunState& run, ObjectEntry& file) {
    const ObjectFileHead& head = file.head;
    outputLine(run.out, CELL_MOMENTUM_NAME, file.name);
    CalendarPos report = run.reportDate.pos;
    if (report == NO_POSITION || report < head.firstPos || uint32_t(report - head.firstPos) >= head.priceCount)
        return printNaLine(run);
    uint32_t index = uint32_t(report - head.firstPos);
    uint32_t from = index >= uint32_t(PERIOD_TWO_YEARS) ? index - PERIOD_TWO_YEARS : 0;
    PriceWindow window;
    if (!readPriceWindow(file.fd, head, from, index, &window)) return printNaLine(run);
    Price nowRaw = windowPrice(window, index);
    if (isPriceMarker(nowRaw)) return printNaLine(run);
    double now = priceValue(nowRaw, head.info.precisionBits);

    for (int period : PERIODS) {
        Price oldRaw = index >= uint32_t(period) ? windowPrice(window, index - period) : PRICE_NA;
        // An earlier price of 0 has no relative change.
        if (isPriceMarker(oldRaw) || oldRaw == 0) {
            outputText(run.out, CELL_NA, sizeof CELL_NA - 1);
            continue;
        }
        double old = priceValue(oldRaw, head.info.precisionBits);
        RelativeChange change = relativeChange(now, old);
        char cell[48];
        changeCell(change, cell, sizeof cell);
        if (change.sign != '=') outputColour(run.out, change.sign == '+' ? COLOUR_LIGHT_GREEN : COLOUR_LIGHT_RED);
        outputLine(run.out, "%s", cell);
        outputColour(run.out, COLOUR_LIGHT_GREY);
        if (period == PERIOD_DAY) (change.sign == '+' ? run.higher : change.sign == '-' ? run.lower : run.equal)++;
    }
    outputText(run.out, LINE_BLANK, sizeof LINE_BLANK - 1);
}

void momentumFooter(RunState& run) {
    OutputChannel* out = run.out;
    outputText(out, LINE_BLANK, sizeof LINE_BLANK - 1);
    printFilesFooter(run);
    unsigned na = run.files - run.higher - run.lower - run.equal;
    unsigned h = run.higher, l = run.lower, e = run.equal;
    if (h > l && h > e && h > na) outputColour(out, COLOUR_LIGHT_GREEN);
    outputLine(out, COUNT_HIGHER, h);
    outputColour(out, COLOUR_LIGHT_GREY);
    if (l > h && l > e && l > na) outputColour(out, COLOUR_LIGHT_RED);
    outputLine(out, COUNT_LOWER, l);
    outputColour(out, COLOUR_LIGHT_GREY);
    outputLine(out, COUNT_EQUAL, e);
    outputLine(out, COUNT_NA, na);
    outputText(out, LINE_BLANK, sizeof LINE_BLANK - 1);
}
