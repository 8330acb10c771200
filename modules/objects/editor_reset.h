// Editor windows that show a set go back to their first row and column when the set changes.
#pragma once
#include "module/host_block.h"

// Every editor window named "<SET>" for this set: first row, first column, no saved date,
// element links cleared.
// Returns the number of windows reset.
int resetEditorsOfSet(HostBlock* hb, const ObjectSet* set);
