#include "objects/set_dialog.h"

#include <cstdio>

#include "objects/dialog_kit.h"
#include "module/key_codes.h"
#include "objects/objects_messages.h"
#include "objects/record_lists.h"
#include "objects/set_edits.h"

namespace {

constexpr int WIDTH = 36, HEIGHT = 18;
constexpr int SET_COLUMN = 8, SET_LINE = 1, SET_LINES = 4, LIST_WIDTH = 10;
constexpr int FIELD_COLUMN = 8, NAME_LINE = 6, PATH_LINE = 7, NAME_WIDTH = 10, PATH_WIDTH = 26;
constexpr int ELEMENT_COLUMN = 2, ELEMENT_LINE = 10, ELEMENT_LINES = 6, COUNT_LINE = 16;
constexpr int BUTTON_COLUMN = 20, BUTTON_WIDTH = 15, BUTTON_LINE = 9;
constexpr int BOX_MESSAGE = 1, BOX_QUESTION = 2;
constexpr int PLACE_DELETE_OF_VERIFY = 3;  // "-&Cancel" "+&Delete"

enum ButtonIndex { B_INSERT, B_DELETE, B_QUICK, B_SETTINGS, B_OK, B_DELETE_SET, BUTTON_COUNT };
struct Button {
    const char* text;
    char letter;
};
const Button BUTTONS[BUTTON_COUNT] = {{"&Insert", 'I'},      {"&Delete", 'D'}, {"&Quick set", 'Q'},
                                      {"&Settings...", 'S'}, {"&Ok", 'O'},     {"De&lete set...", 'L'}};

enum Focus { FOCUS_SETS, FOCUS_NAME, FOCUS_PATH, FOCUS_ELEMENTS, FOCUS_COUNT };

struct SetView {
    HostBlock* hb;
    DialogBox box;
    ListControl sets;
    ListControl elements;
    ObjectSet* set;
    char name[RECORD_PATH_SIZE];
    char path[RECORD_PATH_SIZE];
    char shownName[RECORD_PATH_SIZE];  // what the fields showed, to see an edit
    char shownPath[RECORD_PATH_SIZE];
    int focus;
    bool changed;
};

void placeList(ListControl* list, const DialogBox& b, int column, int line, int lines) {
    list->x1 = int16_t(dialogX(b, column));
    list->y1 = int16_t(dialogY(b, line));
    list->x2 = int16_t(dialogX(b, column + LIST_WIDTH) - 1);
    list->y2 = int16_t(dialogY(b, line + lines) - 1);
}

SetElement* selectedElement(SetView& v) {
    return static_cast<SetElement*>(recordOfLine(&v.elements, v.elements.cursor));
}

void fillFields(SetView& v) {
    const HostServices& s = v.hb->services;
    SetElement* e = selectedElement(v);
    s.strcpy(v.name, e ? e->name : "");
    s.strcpy(v.path, e ? e->path : "");
    s.strcpy(v.shownName, v.name);
    s.strcpy(v.shownPath, v.path);
}

void drawFields(SetView& v) {
    const HostServices& s = v.hb->services;
    const DialogBox& b = v.box;
    s.text_field(dialogX(b, FIELD_COLUMN), dialogY(b, NAME_LINE), NAME_WIDTH, v.name);
    char shown[PATH_WIDTH + 1];
    s.text_field(dialogX(b, FIELD_COLUMN), dialogY(b, PATH_LINE), PATH_WIDTH, s.fit_text(v.path, 3, PATH_WIDTH, shown));
}

void drawLists(SetView& v) {
    const HostServices& s = v.hb->services;
    s.list_draw(&v.sets, 0);
    s.list_draw(&v.elements, 0);
    char count[32];
    std::snprintf(count, sizeof count, "%u objects  ", unsigned(v.set->elementCount));
    clearDialogLine(v.hb, v.box, ELEMENT_COLUMN, COUNT_LINE, 14);
    dialogText(v.hb, v.box, ELEMENT_COLUMN, COUNT_LINE, count);
    drawFields(v);
}

void drawAll(SetView& v) {
    const HostServices& s = v.hb->services;
    const DialogBox& b = v.box;
    dialogText(v.hb, b, 2, SET_LINE, "Set:");
    dialogText(v.hb, b, 2, NAME_LINE, "Name:");
    dialogText(v.hb, b, 2, PATH_LINE, "Path:");
    dialogText(v.hb, b, ELEMENT_COLUMN, ELEMENT_LINE - 1, "Elements");
    for (int i = 0; i < BUTTON_COUNT; i++)
        s.draw_button(dialogX(b, BUTTON_COLUMN), dialogY(b, BUTTON_LINE + i), BUTTON_WIDTH, 0, BUTTONS[i].text, i == B_OK);
    drawLists(v);
}

void noMemory(HostBlock* hb) {
    hb->services.beep();
    hb->services.message_box(TITLE_ERROR, MSG_NO_MEMORY, "", "", "", "", "", BUTTON_OK_SOLE, BOX_MESSAGE);
}

// The set and element lists for the current set; false when memory is short.
bool rebuildLists(SetView& v, uint16_t elementCursor) {
    if (!buildSetList(v.hb, &v.sets, v.set)) return false;
    if (!buildElementList(v.hb, &v.elements, v.set, elementCursor)) return false;
    fillFields(v);
    return true;
}

void refuse(HostBlock* hb, const char* line1, const char* line2 = "") {
    hb->services.beep();
    hb->services.message_box(TITLE_ERROR, line1, line2, "", "", "", "", BUTTON_OK_SOLE, BOX_MESSAGE);
}

// Reports a failed edit; true when the set changed.
bool report(SetView& v, SetEditResult result, const char* noMemoryText) {
    switch (result) {
    case SET_EDIT_DONE: return true;
    case SET_EDIT_NOTHING: return false;
    case SET_EDIT_EXISTS: refuse(v.hb, MSG_ELEMENT_IN_SET); return false;
    case SET_EDIT_NOT_FOUND: v.hb->services.beep(); return false;
    case SET_EDIT_BAD_NAME: refuse(v.hb, MSG_BAD_NAME_1, MSG_BAD_NAME_2); return false;
    case SET_EDIT_PATH_TOO_LONG: refuse(v.hb, MSG_PATH_TOO_LONG_1, MSG_PATH_TOO_LONG_2); return false;
    case SET_EDIT_NO_MEMORY:
        v.hb->services.beep();
        v.hb->services.message_box(TITLE_MESSAGE, noMemoryText, "", "", "", "", "", BUTTON_OK_SOLE, BOX_MESSAGE);
        return false;
    }
    return false;
}

// After a change of the current set: repaint later, lists again (the scroll kept).
bool afterChange(SetView& v, uint16_t cursor) {
    v.changed = true;
    return rebuildLists(v, cursor);
}

// A Name or Path field that was edited; false when the lists cannot be built again.
bool takeFieldEdits(SetView& v) {
    const HostServices& s = v.hb->services;
    SetElement* e = selectedElement(v);
    if (!e) return true;
    bool changedNow = false;
    if (s.strcmp(v.name, v.shownName) != 0) {
        SetEditResult r = renameElement(v.hb, v.set, e, v.name);
        changedNow = report(v, r, MSG_NO_MEMORY_ELEMENT) || changedNow;
        if (r != SET_EDIT_DONE) {
            s.strcpy(v.name, v.shownName);
            drawFields(v);
        }
    }
    if (s.strcmp(v.path, v.shownPath) != 0) {
        SetEditResult r = setElementPath(v.hb, v.set, e, v.path);
        changedNow = report(v, r, MSG_NO_MEMORY_ELEMENT) || changedNow;
        if (r != SET_EDIT_DONE) {
            s.strcpy(v.path, v.shownPath);
            drawFields(v);
        }
    }
    if (!changedNow) return true;
    if (!afterChange(v, v.elements.cursor)) return false;
    drawLists(v);
    return true;
}

enum Step { STEP_STAY, STEP_END, STEP_SETTINGS };

Step pressButton(SetView& v, int button) {
    HostBlock* hb = v.hb;
    const HostServices& s = hb->services;
    uint16_t cursor = v.elements.cursor;
    SetEditResult result = SET_EDIT_NOTHING;
    const char* noMemoryText = MSG_NO_MEMORY_ELEMENT;
    switch (button) {
    case B_INSERT: result = insertElement(hb, v.set, v.name); break;
    case B_DELETE: result = deleteElement(hb, v.set, v.name); break;
    case B_QUICK: {
        int added = 0;
        result = quickSet(hb, v.set, &added);
        noMemoryText = MSG_NO_MEMORY_ELEMENTS;
        if (result == SET_EDIT_NO_MEMORY && added > 0) {
            report(v, result, noMemoryText);
            result = SET_EDIT_DONE;
        }
        break;
    }
    case B_SETTINGS: {
        ObjectRecord* object = v.name[0] ? s.find_object(v.name) : nullptr;
        if (!object) {
            s.beep();
            s.message_box(TITLE_ERROR, MSG_OBJECT_NOT_IN_MEMORY, "", "", "", "", "", BUTTON_OK_SOLE, BOX_MESSAGE);
            return STEP_STAY;
        }
        hb->currentRecord = object;
        return STEP_SETTINGS;
    }
    case B_OK: return STEP_END;
    case B_DELETE_SET: {
        s.alert_sound();
        int answer = s.message_box(TITLE_VERIFY, MSG_DELETE_SET, "", "", "", "", BUTTON_CANCEL, BUTTON_DELETE_DEFAULT,
                                   BOX_QUESTION);
        if (answer != PLACE_DELETE_OF_VERIFY) return STEP_STAY;
        s.delete_set(v.set);
        v.changed = true;
        v.set = firstListedSet(hb);
        if (!v.set) return STEP_END;
        v.elements.top = 0;
        if (!rebuildLists(v, 0)) {
            noMemory(hb);
            return STEP_END;
        }
        drawLists(v);
        return STEP_STAY;
    }
    }
    if (!report(v, result, noMemoryText)) return STEP_STAY;
    if (!afterChange(v, cursor)) {
        noMemory(hb);
        return STEP_END;
    }
    drawLists(v);
    return STEP_STAY;
}

void chooseSet(SetView& v, ObjectSet* set) {
    if (!set || set == v.set) return;
    v.set = set;
    v.elements.top = 0;
    rebuildLists(v, 0);
    drawLists(v);
}

void chooseElementLine(SetView& v, int line) {
    if (line < 0 || line >= v.elements.count) return;
    v.elements.cursor = uint16_t(line);
    fillFields(v);
    drawLists(v);
}

}  // namespace

SetDialogEnd runSetDialog(HostBlock* hb, bool* changed, ObjectSet** returnSet) {
    const HostServices& s = hb->services;
    *changed = false;
    *returnSet = nullptr;
    SetView v{};
    v.hb = hb;
    v.set = startingSet(hb, hb->currentRecord);
    if (!v.set) return SET_DIALOG_CLOSED;
    v.box = openDialog(hb, WIDTH, HEIGHT, "");
    placeList(&v.sets, v.box, SET_COLUMN, SET_LINE, SET_LINES);
    placeList(&v.elements, v.box, ELEMENT_COLUMN, ELEMENT_LINE, ELEMENT_LINES);
    SetDialogEnd end = SET_DIALOG_CLOSED;
    if (!rebuildLists(v, 0)) {
        closeDialog(hb, v.box);
        freeRecordList(hb, &v.sets);
        freeRecordList(hb, &v.elements);
        noMemory(hb);
        return SET_DIALOG_CLOSED;
    }
    drawAll(v);
    const DialogBox& b = v.box;
    bool running = true;
    while (running) {
        if (v.focus == FOCUS_NAME)
            s.edit_line(dialogX(b, FIELD_COLUMN), dialogY(b, NAME_LINE), NAME_WIDTH, RECORD_NAME_SIZE - 1, 1, 0, v.name);
        if (v.focus == FOCUS_PATH)
            s.edit_line(dialogX(b, FIELD_COLUMN), dialogY(b, PATH_LINE), PATH_WIDTH, RECORD_PATH_SIZE - 1, 1, 0, v.path);
        DialogInput input = nextDialogInput(hb);
        if (input == INPUT_ENDED) break;
        if (s.list_event(&v.sets)) chooseSet(v, static_cast<ObjectSet*>(recordOfLine(&v.sets, v.sets.cursor)));
        if (s.list_event(&v.elements)) chooseElementLine(v, v.elements.cursor);
        int pressed = -1;
        for (int i = 0; i < BUTTON_COUNT && pressed < 0; i++)
            if (s.button_hit(dialogX(b, BUTTON_COLUMN), dialogY(b, BUTTON_LINE + i), BUTTON_WIDTH, 0, BUTTONS[i].text,
                             i == B_OK, altKey(BUTTONS[i].letter), i == B_OK ? KEY_ESC : 0, 0))
                pressed = i;
        int key = pressed < 0 ? peekDialogKey(hb) : 0;
        // Enter ends the edit of a field and takes it; elsewhere it is "&Ok".
        if (key == KEY_ENTER) {
            takeDialogKey(hb);
            if (v.focus == FOCUS_NAME || v.focus == FOCUS_PATH) {
                if (!takeFieldEdits(v)) break;
                continue;
            }
            pressed = B_OK;
        }
        if (pressed >= 0) {
            // A field edited and left by a button: the edit is taken first (not for Insert,
            // which takes the typed name as the new element's).
            if (pressed != B_INSERT && pressed != B_DELETE && pressed != B_SETTINGS && !takeFieldEdits(v)) break;
            Step step = pressButton(v, pressed);
            if (step == STEP_END) break;
            if (step == STEP_SETTINGS) {
                end = SET_DIALOG_SETTINGS;
                *returnSet = v.set;
                running = false;
            }
            continue;
        }
        key = takeDialogKey(hb);
        if (!key) continue;
        if (key == KEY_TAB || key == KEY_SHIFT_TAB) {
            if ((v.focus == FOCUS_NAME || v.focus == FOCUS_PATH) && !takeFieldEdits(v)) break;
            v.focus = (v.focus + (key == KEY_TAB ? 1 : FOCUS_COUNT - 1)) % FOCUS_COUNT;
        } else if ((key == KEY_UP || key == KEY_DOWN) && (v.focus == FOCUS_SETS || v.focus == FOCUS_ELEMENTS)) {
            ListControl* list = v.focus == FOCUS_SETS ? &v.sets : &v.elements;
            int line = int(list->cursor) + (key == KEY_DOWN ? 1 : -1);
            if (line < 0 || line >= list->count) {
                s.alert_sound();
            } else if (v.focus == FOCUS_SETS) {
                v.sets.cursor = uint16_t(line);
                chooseSet(v, static_cast<ObjectSet*>(recordOfLine(&v.sets, line)));
            } else {
                chooseElementLine(v, line);
            }
        } else if (isAltLetterKey(key)) {
            s.beep();
        }
    }
    if (!hb->setList || !isListedSet(hb, v.set)) v.set = nullptr;
    freeRecordList(hb, &v.sets);
    freeRecordList(hb, &v.elements);
    closeDialog(hb, v.box);
    *changed = v.changed;
    return end;
}
