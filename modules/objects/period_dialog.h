// The "Period" dialog of a new object: its length and begin date over the calendar.
#pragma once
#include "module/host_block.h"
#include "objects/new_period.h"

// Runs the dialog from the proposed period (today, the configured length); "&Use as default"
// stores the length as the new-object length. Returns the period chosen.
NewPeriod runPeriodDialog(HostBlock* hb);
