// The check of the temporary files directory.
#pragma once
#include "module/host_block.h"

// True when the configured temporary directory can be made current. Otherwise the user is
// told and the setting becomes the program directory. The current drive and the current
// directories of the drives involved are the same afterwards as before.
bool checkTempDirectory(HostBlock* hb);
