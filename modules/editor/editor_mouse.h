// Pointer presses in an editor window: scroll bars, the value field, the choice list, the
// toolbox and the grid; everything else goes to the host.
#pragma once
#include "editor/editor_call.h"

void handlePointer(EditorCall& c);
// A press outside the window's own parts: handed to the host, then the close control.
void pointerToHost(EditorCall& c);
