// Typing a price into the cursor cell: the entry field, N/A and N/T, the digit limit and
// the warnings that every new price passes.
#pragma once
#include "editor/editor_call.h"

enum EntryStart { START_F2, START_TYPED, START_CLICK };

// False when no entry could start (no loaded object, a row outside its data): beeped.
bool priceEntry(EditorCall& c, EntryStart start);
// Removes the waiting key when it is `key`; true when it was.
bool takeKeyIf(EditorCall& c, int key);
// Del in a price column.
void clearCell(EditorCall& c);
// Sets the cursor cell to a value chosen in the choice list.
void setCellValue(EditorCall& c, Price value);
