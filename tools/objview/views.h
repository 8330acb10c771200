// The listings of tqoview, one entry each: the heading printed before the files, the entry
// printed for each selected file and the footer printed after them.
#pragma once
#include "object_entry.h"
#include "run_state.h"

struct ViewEntry {
    ViewKind kind;
    void (*heading)(RunState& run);
    void (*entry)(RunState& run, ObjectEntry& file);
    void (*footer)(RunState& run);
    bool usesCalendar;    // needs the days of the file's prices
    bool usesReportDate;  // needs the report date on the calendar
};

const ViewEntry& viewFor(ViewKind kind);

// The parts that the views share.
void printFilterHeading(RunState& run);
void printFilesFooter(RunState& run);
unsigned long kilobytes(uint64_t bytes);
inline const char* plural(unsigned n) { return n == 0 || n == 1 ? "" : "s"; }

// The listings, each in its own file.
void detailEntry(RunState& run, ObjectEntry& file);
void detailFooter(RunState& run);
void nameEntry(RunState& run, ObjectEntry& file);
void widthHeading(RunState& run);
void widthEntry(RunState& run, ObjectEntry& file);
void widthFooter(RunState& run);
void momentumHeading(RunState& run);
void momentumEntry(RunState& run, ObjectEntry& file);
void momentumFooter(RunState& run);
void labelHeading(RunState& run);
void labelEntry(RunState& run, ObjectEntry& file);
void labelFooter(RunState& run);
void moversHeading(RunState& run);
void moversEntry(RunState& run, ObjectEntry& file);
void moversFooter(RunState& run);
