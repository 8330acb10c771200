// The box that an export or import shows while it works on one file: what is done, the path,
// the format, the host's bar and a "Cancel" button (Enter, Esc or Alt+C). Cancel lets the
// current file finish and ends the run after it.
#pragma once
#include <cstdint>

#include "module/dialog_kit.h"

struct ProgressBox {
    HostBlock* hb;
    DialogBox box;
    bool cancelled;
};

void openProgressBox(HostBlock* hb, ProgressBox* box, const char* label, const char* path, const char* formatName);
// Moves the bar and takes the keys that are waiting: Cancel's keys cancel, others are refused.
void stepProgressBox(ProgressBox* box, uint32_t current, uint32_t total);
void closeProgressBox(ProgressBox* box);
