// The biggest-movers view (/WBM): the eight largest rises and falls over the chosen period.
#include <cstdio>
#include <cstring>

#include "messages.h"
#include "price_window.h"
#include "relative_change.h"
#include "views.h"

namespace {

void emptySlot(MoverSlot* s) {
    std::strcpy(s->name, TEXT_EMPTY_SLOT);
    s->currency[0] = 0;
    std::strcpy(s->description, TEXT_EMPTY_SLOT);
    std::strcpy(s->move, TEXT_EMPTY_SLOT);
    std::strcpy(s->to, TEXT_EMPTY_SLOT);
    std::strcpy(s->change, TEXT_EMPTY_SLOT);
    s->key = 0;
}

// "%.2lf" of a value, or the overflow text when that takes 9 characters or more.
void amountText(double value, char* out, size_t size) {
    int n = std::snprintf(out, size, "%.2lf", value);
    if (n < 0 || n >= 9) std::snprintf(out, size, "%s", TEXT_OVERFLOW);
}

// Enters a file into a table behind the entries with the same or a larger change.
void insertMover(MoverSlot* table, const ObjectEntry& file, const RelativeChange& change, double move, double now) {
    int at = 0;
    while (at < MOVER_SLOTS && !(table[at].key < change.key)) at++;
    if (at == MOVER_SLOTS) return;
    for (int i = MOVER_SLOTS - 1; i > at; i--) table[i] = table[i - 1];
    MoverSlot* s = &table[at];
    std::snprintf(s->name, sizeof s->name, "%s", file.name);
    std::snprintf(s->currency, sizeof s->currency, "%s", file.head.info.currency);
    std::snprintf(s->description, sizeof s->description, "%s", file.head.info.description);
    s->key = change.key;
    amountText(move, s->move, sizeof s->move);
    amountText(now, s->to, sizeof s->to);
    changeCell(change, s->change, sizeof s->change);
}

void printSlots(RunState& run, const MoverSlot* table, TextColour colour) {
    for (int i = 0; i < MOVER_SLOTS; i++) {
        const MoverSlot& s = table[i];
        outputLine(run.out, CELL_MOVER, s.name, s.description, s.currency, s.move, s.to);
        if (s.key != 0) outputColour(run.out, colour);
        outputLine(run.out, CELL_MOVER_CHANGE, s.change);
        outputColour(run.out, COLOUR_LIGHT_GREY);
    }
}

}  // namespace

void moversHeading(RunState& run) {
    const CivilDate& d = run.reportDate.shown;
    outputLine(run.out, HEAD_MOVERS, run.settings.moversPeriodName, unsigned(d.day), unsigned(d.month),
               unsigned(d.year));
    printFilterHeading(run);
    for (int i = 0; i < MOVER_SLOTS; i++) {
        emptySlot(&run.up[i]);
        emptySlot(&run.down[i]);
    }
}

void moversEntry(RunState& run, ObjectEntry& file) {
    const ObjectFileHead& head = file.head;
    CalendarPos report = run.reportDate.pos;
    if (report == NO_POSITION || report < head.firstPos || uint32_t(report - head.firstPos) >= head.priceCount)
        return;
    uint32_t index = uint32_t(report - head.firstPos);
    uint32_t period = uint32_t(run.settings.moversPeriod);
    bool hasOld = index >= period;
    PriceWindow window;
    if (!readPriceWindow(file.fd, head, hasOld ? index - period : index, index, &window)) return;
    Price nowRaw = windowPrice(window, index);
    if (isPriceMarker(nowRaw)) return;
    // Progress on a terminal only: a pipe or a report gets the listing alone.
    if (run.out->consoleIsTerminal) consolePrint(run.out, MOVERS_PROGRESS, file.name);
    if (!hasOld) return;
    Price oldRaw = windowPrice(window, index - period);
    if (isPriceMarker(oldRaw) || oldRaw == 0) return;
    double now = priceValue(nowRaw, head.info.precisionBits);
    double old = priceValue(oldRaw, head.info.precisionBits);
    RelativeChange change = relativeChange(now, old);
    if (now > old)
        insertMover(run.up, file, change, now - old, now);
    else if (now < old)
        insertMover(run.down, file, change, old - now, now);
}

void moversFooter(RunState& run) {
    if (run.out->consoleIsTerminal) consoleText(run.out, MOVERS_PROGRESS_ERASE, sizeof MOVERS_PROGRESS_ERASE - 1);
    outputText(run.out, TABLE_MOVERS, sizeof TABLE_MOVERS - 1);
    printSlots(run, run.up, COLOUR_LIGHT_GREEN);
    outputText(run.out, TABLE_MOVERS_DOWN, sizeof TABLE_MOVERS_DOWN - 1);
    printSlots(run, run.down, COLOUR_LIGHT_RED);
    outputText(run.out, MOVERS_END, sizeof MOVERS_END - 1);
}
