// The commands that load: 50 the open dialog, 4 open the file of the host block's open path.
#pragma once
#include "module/host_block.h"

void commandOpen(HostBlock* hb);
void commandOpenPath(HostBlock* hb);
