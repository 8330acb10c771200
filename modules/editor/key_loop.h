// The window's input loop: keys, pointer presses and menu commands until the host ends the
// loop or a command is to be carried out by the host.
#pragma once
#include "editor/editor_call.h"

void runInputLoop(EditorCall& c);
// How a pending command code ends the loop.
LeaveState classifyCommand(uint8_t code);
// Carries out one of the editor's own commands on a window with data.
void runOwnCommand(EditorCall& c, uint8_t code);
// Starts an entry on the cursor cell (price or label).
bool startEntry(EditorCall& c, int start);
