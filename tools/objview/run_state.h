// The state of one run: its settings, the report date, the output channel and the totals
// and tables that the views fill from file to file.
#pragma once
#include <cstdint>
#include <limits.h>

#include "output_channel.h"
#include "report_date.h"
#include "run_settings.h"

constexpr int MOVER_SLOTS = 8;  // per table: rises, falls

struct MoverSlot {
    char name[NAME_MAX + 1];
    char currency[8];
    char description[40];
    char move[16];
    char to[16];
    char change[32];
    uint32_t key;  // 0 = empty
};

struct RunState {
    RunSettings settings;
    ReportDate reportDate;
    OutputChannel* out;
    unsigned rejected;  // files reported as unusable: the run ends with exit code 2
    // Totals of the selected files.
    unsigned files;
    uint64_t bytes;
    unsigned filesWithLabels;
    // Momentum view, from the one-day column.
    unsigned higher;
    unsigned lower;
    unsigned equal;
    // Biggest movers: rises, then falls.
    MoverSlot up[MOVER_SLOTS];
    MoverSlot down[MOVER_SLOTS];
};
