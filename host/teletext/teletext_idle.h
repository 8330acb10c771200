// What the host does with its idle time for teletext: the card takes what has arrived, and
// the price capture goes on while it is enabled.
#pragma once
#include "module/host_block.h"

void teletextIdle(HostBlock* hb);
