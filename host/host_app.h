// One run of tq: prepare the data drive, fill the host block, load the modules, call
// start-up, run the main loop and free everything again.
#pragma once
#include "host/command_line.h"
#include "host/dispatch.h"

// The data root with its program directory \TQ (created when missing), mapped as C: with
// the program directory current. False with a message on standard error.
bool prepareDrives(const HostSettings& settings);
// The whole run; returns the exit code.
int runHost(const HostSettings& settings, const char* argv0);
// Frees what the run holds: windows, records, memory blocks, modules and the host block.
void shutdownHost(HostRun* run);
