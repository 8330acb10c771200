// The host's drawing services filled from the benchmark screen; drawing begins and ends and
// the mouse pointer hides without doing anything.
#pragma once
#include "module/host_block.h"

void useBenchScreen(HostServices* s);
