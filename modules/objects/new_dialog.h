// The "New" dialog (command 36): a name and its kind, object, set or portfolio. A new object
// goes on to its period and then to its properties (49), a new set to the set dialog (66).
#pragma once
#include "module/host_block.h"

void runNewDialog(HostBlock* hb);
