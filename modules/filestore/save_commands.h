// The commands that save: 65 save the file behind the current window, 62 save all, and 18
// exit with its questions.
#pragma once
#include "module/host_block.h"

void commandSave(HostBlock* hb);
void commandSaveAll(HostBlock* hb);
void commandExit(HostBlock* hb);
