// The log window's menu: one item, "Lock to last" (F10), with its check mark; and the items
// of the main menu that follow the log window's focus (print and delete).
#pragma once
#include "rtpplog/log_call.h"

// Builds the menu record once; the head's place follows the character width.
void buildLogMenu(const HostBlock* hb);
// The window's loop starts: the menu is installed, print and delete made available.
void installLogMenu(LogCall& c);
// The loop ends: print and delete unavailable again, the menu removed.
void removeLogMenu(LogCall& c);
// The check mark of "Lock to last" as the view's flag says.
void showLockMark(LogCall& c);
