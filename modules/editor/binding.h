// Binding a window to its set at every entry, and the call record that follows from it.
#pragma once
#include "editor/editor_call.h"

// Finds (or, for an object window, builds) the window's set and brings the view in line
// with it: a new set resets the positions, putting the cursor back on the saved date.
ObjectSet* bindSet(HostBlock* hb, WindowRecord* window, EditorView* view);
// Walks the element links again for the view's columns, resetting columns beyond the end.
void rewalkColumns(const ObjectSet* set, EditorView* view);
// The call record of the current window: bound, laid out. False without a window or view.
bool beginCall(HostBlock* hb, EditorCall* call);
