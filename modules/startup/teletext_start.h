// The teletext part of start-up: the driver, the tuner and the clock from a page header.
#pragma once
#include "module/host_block.h"

// The driver file of a teletext hardware setting, or null for none.
const char* teletextDriverName(uint8_t hardware);
// Asks the host to load the configured driver; sets the tuner-present bit and hands the
// channel table to the host's channel selection when teletext and a tuner are there.
void startTeletext(HostBlock* hb);
// Sets the host's clock from the time in the current teletext page header when the option
// is on and the header is that of the configured channel. True when the clock was set.
bool setClockFromTeletext(HostBlock* hb);
