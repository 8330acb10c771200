// The " Editor" menu of an editor window and the states of its items and of the host's
// items that follow the editor (toolbox, save).
#pragma once
#include "editor/editor_call.h"

// Builds the menu record once; the head's place follows the character width.
void buildEditorMenu(const HostBlock* hb);
// The window's input loop starts: the menu is installed and the items set active.
void installEditorMenu(EditorCall& c);
// The loop ends: the menu is removed and the items set inactive.
void removeEditorMenu(EditorCall& c);
void setLabelsItemText(EditorCall& c);
void setTodayItemState(EditorCall& c);
