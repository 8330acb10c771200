// The main menu that start-up builds for the host's menu bar.
#pragma once
#include "module/host_block.h"

constexpr int MAIN_MENU_HEAD_COUNT = 6;

// Builds the main menu from its table, places the heads on the menu bar for the current
// character width and screen width, and hangs it in the host block. The records stay with
// the resident module for the whole run. The "RTPP enabled" item is selectable only while
// the host has teletext.
MenuHead* buildMainMenu(HostBlock* hb);
