// Putting a rebuilt file in place of the old one: flushed to disk first, the old file kept
// as the backup when asked, and the new file put under the old file's name in one step.
#pragma once
#include "module/host_block.h"

// Replaces `path` by the complete, closed file `temp`. With `backup` and an old file, a copy
// of the old file becomes the BAK file first (an older BAK file is deleted before). False when a step failed;
// the file at `path` (or at the BAK name) and `temp` are then still whole.
bool replaceWithTemporary(HostBlock* hb, const char* temp, const char* path, bool backup);
