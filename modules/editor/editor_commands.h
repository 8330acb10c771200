// The window calls and the editor's commands as the host delivers them.
#pragma once
#include "module/host_block.h"

// A window call: sub-event 3 runs the input loop, 0 repaints everything, 1 and 2 the scroll bars.
void editorWindow(HostBlock* hb);
// One of the editor's menu commands reaching the module outside the input loop.
void editorCommand(HostBlock* hb);
