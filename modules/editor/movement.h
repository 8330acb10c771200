// Moving the cursor over the grid: single steps, pages, the block rule of End-mode jumps,
// and the key table that maps the editor's keys onto them.
#pragma once
#include "editor/editor_call.h"

enum Direction { MOVE_UP, MOVE_DOWN, MOVE_LEFT, MOVE_RIGHT };

// One cell in a direction, scrolling at the page's edge; false (and the attention signal
// when `signal`) when the cursor is on the first or last row or column.
bool stepCursor(EditorCall& c, Direction d, bool signal);
void pageRows(EditorCall& c, bool down);
void pageColumns(EditorCall& c, bool right);
void jump(EditorCall& c, Direction d);
// The rows or columns of a full page (never more than the set holds).
int pageRowCount(const EditorCall& c);
int pageColumnCount(const EditorCall& c);

enum KeyOutcome {
    KEY_NOT_MINE,   // not a key of the table
    KEY_DONE,
    KEY_ENTRY,      // F2: start an entry on the cursor cell (the key was removed)
    KEY_CLEAR,      // Del
};
// Carries out a key of the key table (movement, Tab, End); F2 and Del are left to the caller.
KeyOutcome tableKey(EditorCall& c, int key);
