// The movements of the cursor and the page over the list's R rows with V of them visible:
// the window's key table.
#pragma once
#include <cstdint>

struct ListPosition {
    int cursorRow;
    int topRow;
};

enum ListMove { MOVE_UP, MOVE_DOWN, MOVE_PAGE_UP, MOVE_PAGE_DOWN, MOVE_FIRST, MOVE_LAST };

// Before Up and Down: a cursor outside the visible rows brings the page to it.
ListPosition pageToCursor(ListPosition p, int rows, int visible);
// One movement; false when it is not possible (the attention signal), the position kept.
bool moveInList(ListPosition* p, ListMove move, int rows, int visible);
