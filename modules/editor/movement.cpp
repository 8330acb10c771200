#include "editor/movement.h"

#include <algorithm>

#include "editor/cell_text.h"
#include "editor/grid_paint.h"
#include "module/key_codes.h"

namespace {


bool vertical(Direction d) { return d == MOVE_UP || d == MOVE_DOWN; }

bool endMode(const EditorCall& c) { return (c.hb->stateWord & STATE_END_MODE) != 0; }

// Filled, for the block rule: a price cell of a loaded object inside its data that is not
// empty, or in the label column a row with a label of the cursor column's object.
bool filledAt(const EditorCall& c, int row, int column) {
    if (column == LABEL_COLUMN) {
        const ObjectRecord* o = cursorObject(c);
        return o && findLabel(o, rowDate(c, row)) != nullptr;
    }
    SetElement* e = elementAt(c.set, column);
    const ObjectRecord* o = e ? e->object : nullptr;
    return o && cellFilled(o, priceIndex(c.set, o, row));
}

int currentColumn(const EditorCall& c) { return labelColumnActive(c) ? LABEL_COLUMN : int(c.view->cursorColumn); }

bool atEdge(const EditorCall& c, Direction d) {
    const EditorView& v = *c.view;
    switch (d) {
    case MOVE_UP: return v.cursorRow == 0;
    case MOVE_DOWN: return int(v.cursorRow) >= int(c.set->rowCount) - 1;
    case MOVE_LEFT: return v.cursorColumn == 0;
    case MOVE_RIGHT: return int(v.cursorColumn) >= int(c.set->elementCount) - 1;
    }
    return true;
}

void moveTo(EditorCall& c, int row, int top) {
    c.view->cursorRow = uint16_t(row);
    c.view->topRow = uint16_t(std::max(0, top));
}

void moveColumnTo(EditorCall& c, int column, int left) {
    c.view->cursorColumn = uint16_t(column);
    c.view->leftColumn = uint16_t(std::max(0, left));
    c.view->cursorElement = elementAt(c.set, column);
    c.view->leftElement = elementAt(c.set, c.view->leftColumn);
}

}  // namespace

int pageRowCount(const EditorCall& c) { return std::max(1, std::min(c.layout.pageRows, int(c.set->rowCount))); }
int pageColumnCount(const EditorCall& c) {
    return std::max(1, std::min(c.layout.pageColumns, int(c.set->elementCount)));
}

bool stepCursor(EditorCall& c, Direction d, bool signal) {
    EditorView& v = *c.view;
    if (atEdge(c, d)) {
        if (signal) c.s->alert_sound();
        return false;
    }
    int visibleRows = std::max(1, c.layout.visibleRows), visibleColumns = std::max(1, c.layout.visibleColumns);
    switch (d) {
    case MOVE_DOWN:
        moveTo(c, v.cursorRow + 1, int(v.cursorRow) < v.topRow + visibleRows - 1 ? v.topRow : v.topRow + 1);
        break;
    case MOVE_UP: moveTo(c, v.cursorRow - 1, v.cursorRow > v.topRow ? v.topRow : v.topRow - 1); break;
    case MOVE_RIGHT:
        moveColumnTo(c, v.cursorColumn + 1,
                     int(v.cursorColumn) < v.leftColumn + visibleColumns - 1 ? v.leftColumn : v.leftColumn + 1);
        break;
    case MOVE_LEFT:
        moveColumnTo(c, v.cursorColumn - 1, v.cursorColumn > v.leftColumn ? v.leftColumn : v.leftColumn - 1);
        break;
    }
    layOut(c);
    return true;
}

void pageRows(EditorCall& c, bool down) {
    EditorView& v = *c.view;
    int rows = c.set->rowCount, page = pageRowCount(c);
    if (down) {
        if (int(v.cursorRow) >= rows - 1) {
            c.s->alert_sound();
            return;
        }
        int top = rows - (v.topRow + page) > page ? v.topRow + page : rows - page;
        int row = rows - 1 - v.cursorRow > page ? v.cursorRow + page : rows - 1;
        moveTo(c, row, top);
    } else {
        if (v.cursorRow == 0) {
            c.s->alert_sound();
            return;
        }
        moveTo(c, v.cursorRow > page ? v.cursorRow - page : 0, v.topRow > page ? v.topRow - page : 0);
    }
    layOut(c);
}

void pageColumns(EditorCall& c, bool right) {
    EditorView& v = *c.view;
    int columns = c.set->elementCount, page = pageColumnCount(c);
    if (right) {
        if (int(v.cursorColumn) >= columns - 1) {
            c.s->alert_sound();
            return;
        }
        int left = columns - (v.leftColumn + page) > page ? v.leftColumn + page : columns - page;
        int column = columns - 1 - v.cursorColumn > page ? v.cursorColumn + page : columns - 1;
        moveColumnTo(c, column, left);
    } else {
        if (v.cursorColumn == 0) {
            c.s->alert_sound();
            return;
        }
        moveColumnTo(c, v.cursorColumn > page ? v.cursorColumn - page : 0, v.leftColumn > page ? v.leftColumn - page : 0);
    }
    layOut(c);
}

void jump(EditorCall& c, Direction d) {
    if (atEdge(c, d)) {
        c.s->alert_sound();
        return;
    }
    bool down = vertical(d);
    int column = currentColumn(c);
    auto cellAt = [&](int step) {
        int row = c.view->cursorRow, col = c.view->cursorColumn;
        if (d == MOVE_DOWN) row += step;
        if (d == MOVE_UP) row -= step;
        if (d == MOVE_RIGHT) col += step;
        if (d == MOVE_LEFT) col -= step;
        return down ? filledAt(c, row, column) : filledAt(c, row, col);
    };
    // Across columns an unloaded column is simply a gap; down a column the object must be
    // loaded for the jump to stop anywhere but at the last row.
    bool loaded = true;
    if (down && column != LABEL_COLUMN) loaded = cursorObject(c) != nullptr;
    if (down && column == LABEL_COLUMN) loaded = cursorObject(c) != nullptr;
    bool gap = !cellAt(0) || !cellAt(1);
    for (;;) {
        if (!cellAt(1) && !gap && loaded) return;
        if (atEdge(c, d)) return;
        stepCursor(c, d, false);
        if (cellAt(0) && gap && loaded) return;
    }
}

KeyOutcome tableKey(EditorCall& c, int key) {
    const HostServices& s = *c.s;
    bool inLabels = labelColumnActive(c);
    bool end = endMode(c);
    CursorState before = cursorState(c);
    // Keys that move in End mode end it first.
    auto leaveEndMode = [&]() {
        if (end) s.toggle_end_mode();
    };
    switch (key) {
    case KEY_TAB:
        if (c.view->flags & EDITOR_SHOW_LABELS) c.view->flags ^= EDITOR_LABEL_COLUMN_ACTIVE;
        break;
    case keyF(2): return KEY_ENTRY;
    case KEY_DEL: return KEY_CLEAR;
    case KEY_END: s.toggle_end_mode(); return KEY_DONE;
    case KEY_HOME:
        leaveEndMode();
        if (end) {
            int last = int(c.set->rowCount) - 1;
            moveTo(c, last, int(c.set->rowCount) - pageRowCount(c));
            if (!inLabels)
                moveColumnTo(c, c.set->elementCount - 1, int(c.set->elementCount) - pageColumnCount(c));
        } else {
            moveTo(c, 0, 0);
            if (!inLabels) moveColumnTo(c, 0, 0);
        }
        layOut(c);
        break;
    case KEY_UP:
    case KEY_DOWN:
        leaveEndMode();
        if (end)
            jump(c, key == KEY_UP ? MOVE_UP : MOVE_DOWN);
        else
            stepCursor(c, key == KEY_UP ? MOVE_UP : MOVE_DOWN, true);
        break;
    case KEY_PAGE_UP:
    case KEY_PAGE_DOWN:
        leaveEndMode();
        if (end && key == KEY_PAGE_UP) {
            moveTo(c, 0, 0);
            layOut(c);
        } else if (end) {
            moveTo(c, int(c.set->rowCount) - 1, int(c.set->rowCount) - pageRowCount(c));
            layOut(c);
        } else {
            pageRows(c, key == KEY_PAGE_DOWN);
        }
        break;
    case KEY_LEFT:
    case KEY_RIGHT:
        if (inLabels) break;
        leaveEndMode();
        if (end)
            jump(c, key == KEY_LEFT ? MOVE_LEFT : MOVE_RIGHT);
        else
            stepCursor(c, key == KEY_LEFT ? MOVE_LEFT : MOVE_RIGHT, true);
        break;
    case KEY_CTRL_LEFT:
    case KEY_CTRL_RIGHT:
        if (inLabels) break;
        leaveEndMode();
        if (end && key == KEY_CTRL_LEFT) {
            moveColumnTo(c, 0, 0);
            layOut(c);
        } else if (end) {
            moveColumnTo(c, c.set->elementCount - 1, int(c.set->elementCount) - pageColumnCount(c));
            layOut(c);
        } else {
            pageColumns(c, key == KEY_CTRL_RIGHT);
        }
        break;
    default: return KEY_NOT_MINE;
    }
    noteCursorMove(c, before);
    return KEY_DONE;
}
