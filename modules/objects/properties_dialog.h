// The properties dialog (command 49): the settings of the objects in memory, one at a time.
#pragma once
#include "module/host_block.h"

// Runs the dialog for the object in the current-record field (or the first object by name).
// Returns true when an object changed or was deleted (the desktop needs a repaint).
bool runPropertiesDialog(HostBlock* hb);
