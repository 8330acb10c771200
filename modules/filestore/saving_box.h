// The "Saving..." box: shown at most once per command, over the current window shown
// inactive, and removed at the end of the command.
#pragma once
#include "module/host_block.h"

void showSaving(HostBlock* hb);
void removeSaving(HostBlock* hb);
