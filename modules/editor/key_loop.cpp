#include "editor/key_loop.h"

#include "editor/date_labels.h"
#include "editor/editor_menu.h"
#include "editor/editor_mouse.h"
#include "editor/extend_days.h"
#include "editor/grid_paint.h"
#include "editor/movement.h"
#include "editor/price_entry.h"
#include "module/command_codes.h"

namespace {

constexpr int FIRST_TYPED_KEY = 32, LAST_TYPED_KEY = 175;

bool leaving(const EditorCall& c) {
    return c.hb->leaveLoop || c.leave == LEAVE_NOW || c.leave == LEAVE_AFTER_UPDATE || c.leave == LEAVE_OWN_COMMAND;
}

void handleKey(EditorCall& c, int key) {
    const HostServices& s = *c.s;
    if (key >= FIRST_TYPED_KEY && key <= LAST_TYPED_KEY) {
        // The key stays waiting and becomes the first character of the new text.
        if (!startEntry(c, START_TYPED) && keyWaiting(c.hb)) s.get_key(KEY_TAKE);
        return;
    }
    switch (tableKey(c, key)) {
    case KEY_NOT_MINE: s.host_key(); return;  // menu short-cuts and the menu bar
    case KEY_ENTRY:
        s.get_key(KEY_TAKE);
        startEntry(c, START_F2);
        return;
    case KEY_CLEAR:
        s.get_key(KEY_TAKE);
        if (labelColumnActive(c))
            deleteLabel(c);
        else
            clearCell(c);
        return;
    case KEY_DONE: s.get_key(KEY_TAKE); return;
    }
}

// The window without data: keys and presses only go to the host.
void runEmptyLoop(EditorCall& c) {
    const HostServices& s = *c.s;
    HostBlock* hb = c.hb;
    while (!hb->leaveLoop && hb->commandCode == 0 && c.leave == LEAVE_STAY) {
        int key = s.get_key(KEY_PEEK);
        if (hb->commandCode) break;
        if (key == 0) {
            if (hb->leaveLoop) break;
            pointerToHost(c);
            continue;
        }
        s.host_key();
    }
}

}  // namespace

LeaveState classifyCommand(uint8_t code) {
    switch (code) {
    case CMD_EXTEND_FIVE_DAYS:
    case CMD_REPAINT_EDITOR:
    case CMD_GOTO_TODAY:
    case CMD_SPLIT_PRICE:
    case CMD_DATE_LABELS: return LEAVE_OWN_COMMAND;
    case CMD_NEXT_WINDOW:
    case CMD_WINDOW_OPEN: return LEAVE_AFTER_UPDATE;
    default: return LEAVE_NOW;
    }
}

bool startEntry(EditorCall& c, int start) {
    EntryStart how = EntryStart(start);
    return labelColumnActive(c) ? labelEntry(c, how) : priceEntry(c, how);
}

void runOwnCommand(EditorCall& c, uint8_t code) {
    switch (code) {
    case CMD_DATE_LABELS: toggleLabels(c); break;
    case CMD_GOTO_TODAY: gotoToday(c); break;
    case CMD_EXTEND_FIVE_DAYS: extendObject(c); break;
    case CMD_SPLIT_PRICE: splitPrice(c); break;
    case CMD_REPAINT_EDITOR: markAll(c); break;
    default: break;
    }
}

void runInputLoop(EditorCall& c) {
    const HostServices& s = *c.s;
    HostBlock* hb = c.hb;
    installEditorMenu(c);
    c.leave = LEAVE_STAY;
    if (!hasData(c)) {
        runEmptyLoop(c);
        removeEditorMenu(c);
        return;
    }
    for (;;) {
        while (!leaving(c)) {
            if (!keyWaiting(hb)) paintMarked(c, true);
            if (hb->commandCode) {
                c.leave = classifyCommand(hb->commandCode);
                break;
            }
            int key = s.get_key(KEY_PEEK);
            if (hb->commandCode) {
                c.leave = classifyCommand(hb->commandCode);
                break;
            }
            if (key == 0) {
                if (hb->leaveLoop) break;
                handlePointer(c);
                continue;
            }
            handleKey(c, key);
        }
        if (c.leave == LEAVE_OWN_COMMAND) {
            uint8_t code = hb->commandCode;
            hb->commandCode = CMD_NONE;
            hb->leaveLoop = 0;
            c.leave = LEAVE_STAY;
            // Showing or hiding the labels lays the window out anew: a paint that a key
            // interrupted is finished first, on the layout it began with.
            if (code == CMD_DATE_LABELS && (c.view->flags & (DIRTY_ALL | DIRTY_COLUMN))) paintMarked(c, false);
            runOwnCommand(c, code);
            continue;
        }
        if (c.leave == LEAVE_AFTER_UPDATE) paintMarked(c, false);
        break;
    }
    if (hb->commandCode == CMD_OBJECT_PROPERTIES) {
        hb->currentRecord = cursorObject(c);
        c.leave = LEAVE_NOW;
    } else if (hb->commandCode == CMD_SETS) {
        hb->currentRecord = c.set->singleObject ? nullptr : c.set;
        c.leave = LEAVE_NOW;
    }
    removeEditorMenu(c);
}
