/*
 * Maps each view kind to its heading, entry and footer functions through one table, and holds the
 * filter heading and file totals that views share. The nothing function fills unused slots, so a
 * caller can call all three without a null test.
 */
#include "views.h"

#include "messages.h"

namespace {

void nothing(RunState&) {}

const ViewEntry VIEWS[] = {
    {VIEW_DETAIL, nothing, detailEntry, detailFooter, true, false},
    {VIEW_NAMES, nothing, nameEntry, nothing, false, false},
    {VIEW_WIDTH, widthHeading, widthEntry, widthFooter, false, false},
    {VIEW_MOMENTUM, momentumHeading, momentumEntry, momentumFooter, true, true},
    {VIEW_LABELS, labelHeading, labelEntry, labelFooter, false, false},
    {VIEW_MOVERS, moversHeading, moversEntry, moversFooter, true, true},
};

}  // namespace

const ViewEntry& viewFor(ViewKind kind) {
    for (const ViewEntry& v : VIEWS)
        if (v.kind == kind) return v;
    // A kind without a row falls back to the detail view.
    return VIEWS[0];
}

void printFilterHeading(RunState& run) {
    const RunSettings& s = run.settings;
    outputLine(run.out, HEAD_FILTERS, s.typeFilter ? s.typeLetters : TEXT_ALL, s.currency[0] ? s.currency : TEXT_ALL);
}

// Exact multiples also gain one: 1023 bytes give 1, 1024 give 2.
unsigned long kilobytes(uint64_t bytes) { return bytes == 0 ? 0 : (unsigned long)(bytes / 1024 + 1); }

void printFilesFooter(RunState& run) {
    outputLine(run.out, FOOT_FILES, run.files, plural(run.files), kilobytes(run.bytes));
}
