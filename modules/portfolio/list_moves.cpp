#include "portfolio/list_moves.h"

#include <algorithm>

ListPosition pageToCursor(ListPosition p, int rows, int visible) {
    if (visible <= 0 || (p.cursorRow >= p.topRow && p.cursorRow < p.topRow + visible)) return p;
    int top = p.cursorRow + visible > rows ? rows - visible - 1 : p.cursorRow;
    // The page always shows the cursor, also on the last row.
    if (p.cursorRow > top + visible - 1) top = p.cursorRow - visible + 1;
    p.topRow = std::max(0, top);
    return p;
}

bool moveInList(ListPosition* p, ListMove move, int rows, int visible) {
    int last = rows - 1;
    int lastTop = std::max(0, rows - visible);
    ListPosition& q = *p;
    switch (move) {
    case MOVE_UP:
        if (q.cursorRow == 0) return false;
        if (q.cursorRow == q.topRow) q.topRow--;
        q.cursorRow--;
        return true;
    case MOVE_DOWN:
        if (q.cursorRow >= last) return false;
        if (q.cursorRow == q.topRow + visible - 1) q.topRow++;
        q.cursorRow++;
        return true;
    case MOVE_PAGE_UP:
        if (q.cursorRow == 0) return false;
        q.topRow = std::max(0, q.topRow - visible);
        q.cursorRow = std::max(0, q.cursorRow - visible);
        return true;
    case MOVE_PAGE_DOWN:
        if (q.cursorRow >= last) return false;
        if (q.topRow == lastTop) {
            q.cursorRow = last;
        } else {
            q.topRow = std::min(q.topRow + visible, lastTop);
            q.cursorRow = std::min(q.cursorRow + visible, last);
        }
        return true;
    case MOVE_FIRST:
        if (q.cursorRow == 0) return false;
        q.cursorRow = 0;
        q.topRow = 0;
        return true;
    case MOVE_LAST:
        if (q.cursorRow >= last) return false;
        q.cursorRow = last;
        q.topRow = lastTop;
        return true;
    }
    return false;
}
