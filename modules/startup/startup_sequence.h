// The start-up sequence that the host runs once before the user sees the desktop.
#pragma once
#include "module/host_block.h"

// Runs every step in its order and leaves command code 58 (restore the desktop). When memory
// runs out the fatal flag is set and the sequence ends there, leaving no command.
void runStartupSequence(HostBlock* hb);
