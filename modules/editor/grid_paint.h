// Painting the editor window: the parts marked dirty, one cell, the scroll bars and the
// window without data. A long paint stops as soon as a key is waiting; what it did not reach
// stays marked for the next idle moment.
#pragma once
#include "editor/cell_text.h"
#include "editor/editor_call.h"

constexpr int LABEL_COLUMN = -1;

// The cursor's place before a change, to see what the change moved.
struct CursorState {
    uint16_t topRow, leftColumn, cursorRow, cursorColumn, flags;
};
CursorState cursorState(const EditorCall& c);

// Paints the marked parts; with `yield`, stops early when a key is waiting. True when done.
bool paintMarked(EditorCall& c, bool yield);
// Marks everything and clears the client area first.
void markAll(EditorCall& c);
// One grid cell (column an element index, or LABEL_COLUMN) in its place, if visible.
void paintCell(EditorCall& c, int row, int column);
// Two cells of one column (the same row twice paints it once).
void paintCells(EditorCall& c, int row1, int row2, int column);
// The marks and cell paints that a cursor movement needs.
void noteCursorMove(EditorCall& c, const CursorState& before);
// After a cell of an element changed: the cell, or the whole column when its width W
// changed (`before` is the column's format before the change).
void noteCellChange(EditorCall& c, SetElement* element, int row, ColumnFormat before);
// Marks one element's column for repainting (the whole grid when another is marked already).
void markColumn(EditorCall& c, SetElement* element);
ColumnFormat visibleFormat(const EditorCall& c, const ObjectRecord* object);
// The scroll bars, active or inactive.
void paintScrollBars(EditorCall& c, bool active);
// The text of the window without data, centred in the client area.
void paintNoData(EditorCall& c);
// The column index of an element in the set, or -1.
int columnOfElement(const EditorCall& c, const SetElement* element);
