// The "RTPP log" dialog (Options, "RTPP log..."): the message levels that the capture
// handler logs, and the trimming of the log at start-up.
#pragma once
#include "module/host_block.h"

void runLogOptionsDialog(HostBlock* hb);
