// The desktop module's commands.
#pragma once
#include "module/host_block.h"

void restoreDesktopCommand(HostBlock* hb);  // 58: restore, then write the file again
void saveDesktopCommand(HostBlock* hb);     // 64
void arrangeIconsCommand(HostBlock* hb);    // 3
void cleanupDesktopCommand(HostBlock* hb);  // 6
void closeAllCommand(HostBlock* hb);        // 12
void helpCommand(HostBlock* hb);            // 32
void windowOpenCommand(HostBlock* hb);      // 51
