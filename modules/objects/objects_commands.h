// The three commands of the objects module and how they chain: New (36) into the properties
// (49) or the set dialog (66), and the set dialog into the properties and back.
#pragma once
#include "module/host_block.h"

void onNew(HostBlock* hb);
void onObjectProperties(HostBlock* hb);
void onSets(HostBlock* hb);
