// The state of one call of the editor: the window, its view and set, the layout, and how the
// key loop is to go on. Rebuilt from the host block and the window record at every entry.
#pragma once
#include <cstdint>

#include "editor/grid_layout.h"
#include "module/config_record.h"
#include "module/dialog_kit.h"
#include "module/host_block.h"
#include "module/view_codecs.h"

// The repaint marks, kept in the view's flags between calls.
constexpr uint16_t DIRTY_GRID = 1u << 0;
constexpr uint16_t DIRTY_DATES = 1u << 2;
constexpr uint16_t DIRTY_LABELS = 1u << 4;
constexpr uint16_t DIRTY_HEADINGS = 1u << 5;
constexpr uint16_t DIRTY_ENTRY = 1u << 6;
constexpr uint16_t DIRTY_COLUMN = 1u << 7;  // the column of the view's repaintElement
constexpr uint16_t DIRTY_ALL = DIRTY_GRID | DIRTY_DATES | DIRTY_LABELS | DIRTY_HEADINGS | DIRTY_ENTRY;
constexpr uint16_t VIEW_KEPT_FLAGS = EDITOR_SHOW_LABELS | EDITOR_LABEL_COLUMN_ACTIVE;

enum LeaveState : uint8_t {
    LEAVE_STAY,
    LEAVE_REPAINT,
    LEAVE_OWN_COMMAND,   // a command of the editor's own menu is pending
    LEAVE_NOW,           // the host carries out the pending command
    LEAVE_AFTER_UPDATE,  // bring the screen up to date, then leave
};

struct EditorCall {
    HostBlock* hb;
    const HostServices* s;
    WindowRecord* window;
    EditorView* view;
    ObjectSet* set;  // null or without elements: the window without data
    GridLayout layout;
    DateFormatPair dateFormat;
    LeaveState leave;
    bool clearFirst;     // the grid area is cleared before the next full repaint
    uint8_t entryParts;  // the parts of the entry line to repaint; 0 the whole line
};

// Parts of the entry line that a cursor movement changes.
constexpr uint8_t ENTRY_PART_DATE = 1u << 0;
constexpr uint8_t ENTRY_PART_NAME = 1u << 1;
constexpr uint8_t ENTRY_PART_VALUE = 1u << 2;  // the value field and the choice list

inline bool hasData(const EditorCall& c) {
    return c.set && c.set->elements && c.set->elementCount > 0 && c.set->rowCount > 0;
}
inline ObjectRecord* cursorObject(const EditorCall& c) {
    return c.view->cursorElement ? c.view->cursorElement->object : nullptr;
}
inline bool labelColumnActive(const EditorCall& c) { return (c.view->flags & EDITOR_LABEL_COLUMN_ACTIVE) != 0; }
inline bool keyWaiting(const HostBlock* hb) { return dialogKeyWaiting(hb); }
inline void markDirty(EditorCall& c, uint16_t marks) {
    c.view->flags |= marks;
    if (marks & DIRTY_ENTRY) c.entryParts = 0;
}

// Lays the window out for the view's current state (the short dates when they do not fit).
void layOut(EditorCall& c);
// The element `index` steps from the head of the set's element list, or null.
SetElement* elementAt(const ObjectSet* set, int index);
// The calendar date of a grid row.
PackedDate rowDate(const EditorCall& c, int row);
