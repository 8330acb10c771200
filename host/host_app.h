// The steps of a run of tq that do not need the screen: preparing the data drive and
// freeing everything at the end (the whole run, with the screen, is uiRunHost).
#pragma once
#include "host/command_line.h"
#include "host/dispatch.h"

// The data root with its program directory \TQ (created when missing), mapped as C: with
// the program directory current. False with a message on standard error.
bool prepareDrives(const HostSettings& settings);
// Frees what the run holds: windows, records, memory blocks, modules and the host block.
void shutdownHost(HostRun* run);
