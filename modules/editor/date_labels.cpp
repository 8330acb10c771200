#include "editor/date_labels.h"

#include <cstring>

#include "editor/cell_text.h"
#include "editor/editor_menu.h"
#include "editor/editor_texts.h"
#include "editor/grid_paint.h"
#include "module/key_codes.h"

void toggleLabels(EditorCall& c) {
    if (keyWaiting(c.hb)) c.s->get_key(KEY_TAKE);
    c.view->flags &= uint16_t(~EDITOR_LABEL_COLUMN_ACTIVE);
    c.view->flags ^= EDITOR_SHOW_LABELS;
    layOut(c);
    markAll(c);
    setLabelsItemText(c);
}

bool labelEntry(EditorCall& c, EntryStart start) {
    const HostServices& s = *c.s;
    ObjectRecord* o = cursorObject(c);
    if (!o) {
        s.beep();
        return false;
    }
    PackedDate date = rowDate(c, c.view->cursorRow);
    const DateLabel* existing = findLabel(o, date);
    char text[LABEL_TEXT_SIZE + 1] = "";
    if (existing) std::strcpy(text, existing->text);
    s.edit_line(c.layout.valueFieldLeft, c.layout.entryTop, VALUE_FIELD_CHARS, LABEL_TEXT_SIZE, start != START_TYPED, 0,
                text);
    takeKeyIf(c, KEY_ENTER);
    markDirty(c, DIRTY_ENTRY);
    // Esc leaves the label as it was.
    if (takeKeyIf(c, KEY_ESC)) return true;
    if (existing && std::strcmp(existing->text, text) == 0) return true;
    if (text[0]) {
        if (!s.add_date_label(o, date, text)) {
            s.beep();
            s.message_box(TITLE_MESSAGE, TEXT_NO_MEMORY_LABEL, "", "", "", "", "", BUTTON_OK, BOX_FAILURE_CHOICE);
            return true;
        }
    } else {
        if (!existing) return true;  // nothing was there and nothing is: no change
        s.delete_date_label(o, date);
    }
    o->modified = 1;
    paintCell(c, c.view->cursorRow, LABEL_COLUMN);
    return true;
}

void deleteLabel(EditorCall& c) {
    ObjectRecord* o = cursorObject(c);
    if (!o) {
        c.s->beep();
        return;
    }
    PackedDate date = rowDate(c, c.view->cursorRow);
    if (findLabel(o, date)) {
        c.s->delete_date_label(o, date);
        o->modified = 1;
    }
    paintCell(c, c.view->cursorRow, LABEL_COLUMN);
    markDirty(c, DIRTY_ENTRY);
}
