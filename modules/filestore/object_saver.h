// Saving one object: the window in memory merged into the file on disk through a temporary
// file that then replaces the old file (kept as the backup when the option is on).
#pragma once
#include "module/host_block.h"

// 1 = go on, 0 = cancel the rest of the run. `lastItem`: 1 for a single save or the last
// record of a run, otherwise more records follow (the boxes then offer " &Cancel rest").
int saveObject(HostBlock* hb, ObjectRecord* object, int lastItem);
