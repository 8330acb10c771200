// The date-label column: showing and hiding it, typing a label, deleting one.
#pragma once
#include "editor/editor_call.h"
#include "editor/price_entry.h"

void toggleLabels(EditorCall& c);
// False when no entry could start (no loaded object): beeped.
bool labelEntry(EditorCall& c, EntryStart start);
// Del in the label column.
void deleteLabel(EditorCall& c);
