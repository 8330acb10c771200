#include "objects/set_dialog.h"

#include <cstdio>

#include "module/dialog_kit.h"
#include "objects/objects_messages.h"
#include "objects/record_lists.h"
#include "objects/set_edits.h"

namespace {

constexpr int WIDTH = 36, HEIGHT = 18;
constexpr int LABEL_COLUMN = 2, SET_COLUMN = 8, SET_WIDTH = 12, SET_ROWS = 4;
constexpr int FIELD_COLUMN = 8, NAME_ROW = 4, PATH_ROW = 5, NAME_WIDTH = 10, PATH_WIDTH = 26;
constexpr int ELEMENT_COLUMN = 2, ELEMENT_WIDTH = 14, ELEMENTS_LABEL_ROW = 6, ELEMENT_ROW = 7, ELEMENT_ROWS = 5;
constexpr int COUNT_ROW = 12, COUNT_WIDTH = 14;
constexpr int BUTTON_COLUMN = 21, BUTTON_WIDTH = 13;
constexpr int PLACE_DELETE_OF_VERIFY = 3;  // "-&Cancel" "+&Delete"

enum ButtonIndex { B_INSERT, B_DELETE, B_QUICK, B_SETTINGS, B_OK, B_DELETE_SET, BUTTON_COUNT };
const char* const BUTTON_TEXTS[BUTTON_COUNT] = {"&Insert", "&Delete", "&Quick set", "&Settings...", "&Ok",
                                                "De&lete set..."};

// Ok and Delete set beside the set list, the element buttons beside the element list.
void placeButtons(const DialogBox& b, const HostBlock* hb, DialogButton out[BUTTON_COUNT]) {
    int step = buttonHeight(hb) + 2;
    for (int i = 0; i < BUTTON_COUNT; i++) {
        int y = i >= B_OK ? dialogY(b, 0) + (i - B_OK) * step : dialogY(b, ELEMENTS_LABEL_ROW) + i * step;
        out[i] = dialogButton(b, BUTTON_COLUMN, y, BUTTON_WIDTH, BUTTON_TEXTS[i], i == B_OK ? BUTTON_DEFAULT | BUTTON_ESC : 0);
    }
}
// Buttons that take the typed name as it is, not as an edit of the selected element.
bool usesTypedName(int button) { return button == B_INSERT || button == B_DELETE || button == B_SETTINGS; }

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
    DialogButton buttons[BUTTON_COUNT];
};

void placeList(ListControl* list, const DialogBox& b, int column, int width, int row, int rows) {
    list->x1 = int16_t(dialogX(b, column));
    list->y1 = int16_t(dialogY(b, row));
    list->x2 = int16_t(dialogX(b, column + width) - 1);
    list->y2 = int16_t(dialogY(b, row + rows) - 3);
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
    s.text_field(dialogX(b, FIELD_COLUMN), dialogY(b, NAME_ROW), NAME_WIDTH, v.name);
    char shown[PATH_WIDTH + 1];
    s.text_field(dialogX(b, FIELD_COLUMN), dialogY(b, PATH_ROW), PATH_WIDTH, s.fit_text(v.path, FIT_PATH, PATH_WIDTH, shown));
}

void drawLists(SetView& v) {
    const HostServices& s = v.hb->services;
    s.list_draw(&v.sets, v.focus == FOCUS_SETS);
    s.list_draw(&v.elements, v.focus == FOCUS_ELEMENTS);
    char count[32];
    std::snprintf(count, sizeof count, "%u objects  ", unsigned(v.set->elementCount));
    clearDialogText(v.hb, v.box, ELEMENT_COLUMN, dialogY(v.box, COUNT_ROW), COUNT_WIDTH);
    dialogText(v.hb, v.box, ELEMENT_COLUMN, dialogY(v.box, COUNT_ROW), count);
    drawFields(v);
}

void drawAll(SetView& v) {
    const DialogBox& b = v.box;
    dialogText(v.hb, b, LABEL_COLUMN, dialogY(b, 0), "Set:");
    dialogText(v.hb, b, LABEL_COLUMN, dialogY(b, NAME_ROW), "Name:");
    dialogText(v.hb, b, LABEL_COLUMN, dialogY(b, PATH_ROW), "Path:");
    dialogText(v.hb, b, ELEMENT_COLUMN, dialogY(b, ELEMENTS_LABEL_ROW), "Elements");
    drawDialogButtons(v.hb, v.buttons, BUTTON_COUNT);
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

// The focus moves; the two lists show whether they have it.
void setFocus(SetView& v, int focus) {
    if (focus == v.focus) return;
    int was = v.focus;
    v.focus = focus;
    const HostServices& s = v.hb->services;
    if (was == FOCUS_SETS || focus == FOCUS_SETS) s.list_draw(&v.sets, focus == FOCUS_SETS);
    if (was == FOCUS_ELEMENTS || focus == FOCUS_ELEMENTS) s.list_draw(&v.elements, focus == FOCUS_ELEMENTS);
}

// The Name or Path field under the press, or -1.
int pressedField(SetView& v) {
    HostBlock* hb = v.hb;
    const DialogBox& b = v.box;
    if (pressIn(hb, INPUT_POINTER, fieldRectOf(hb, dialogX(b, FIELD_COLUMN), dialogY(b, NAME_ROW), NAME_WIDTH)))
        return FOCUS_NAME;
    if (pressIn(hb, INPUT_POINTER, fieldRectOf(hb, dialogX(b, FIELD_COLUMN), dialogY(b, PATH_ROW), PATH_WIDTH)))
        return FOCUS_PATH;
    return -1;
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
    placeButtons(v.box, hb, v.buttons);
    placeList(&v.sets, v.box, SET_COLUMN, SET_WIDTH, 0, SET_ROWS);
    placeList(&v.elements, v.box, ELEMENT_COLUMN, ELEMENT_WIDTH, ELEMENT_ROW, ELEMENT_ROWS);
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
    bool edited = false;
    while (running) {
        bool inField = v.focus == FOCUS_NAME || v.focus == FOCUS_PATH;
        if (v.focus == FOCUS_NAME)
            s.edit_line(dialogX(b, FIELD_COLUMN), dialogY(b, NAME_ROW), NAME_WIDTH, RECORD_NAME_SIZE - 1, 1, 0, v.name);
        if (v.focus == FOCUS_PATH)
            s.edit_line(dialogX(b, FIELD_COLUMN), dialogY(b, PATH_ROW), PATH_WIDTH, RECORD_PATH_SIZE - 1, 1, 0, v.path);
        DialogInput input = nextDialogInput(hb, edited || inField);
        edited = false;
        if (input == INPUT_ENDED) break;
        if (input == INPUT_POINTER) {
            int field = pressedField(v);
            // A press elsewhere leaves the field: its edit is taken first, except for the
            // buttons that work with the typed name.
            if (inField && field != v.focus && !usesTypedName(dialogButtonUnderPress(hb, v.buttons, BUTTON_COUNT)) && !takeFieldEdits(v)) break;
            if (field >= 0) {
                setFocus(v, field);
                continue;
            }
        }
        if (s.list_event(&v.sets)) {
            setFocus(v, FOCUS_SETS);
            chooseSet(v, static_cast<ObjectSet*>(recordOfLine(&v.sets, v.sets.cursor)));
            continue;
        }
        if (s.list_event(&v.elements)) {
            setFocus(v, FOCUS_ELEMENTS);
            chooseElementLine(v, v.elements.cursor);
            continue;
        }
        int pressed = dialogButtonHit(hb, v.buttons, BUTTON_COUNT);
        int key = pressed < 0 ? peekDialogKey(hb) : 0;
        // Enter ends the edit of a field and takes it; elsewhere it is "&Ok".
        if (key == KEY_ENTER) {
            takeDialogKey(hb);
            if (inField) {
                if (!takeFieldEdits(v)) break;
                continue;
            }
            pressed = B_OK;
        }
        if (pressed >= 0) {
            // A field edited and left by a key of a button: the edit is taken first (not for
            // Insert, Delete and Settings, which take the typed name).
            if (inField && !usesTypedName(pressed) && !takeFieldEdits(v)) break;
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
        FocusRing ring{v.focus, FOCUS_COUNT};
        if (moveFocusByKey(&ring, key)) {
            if (inField && !takeFieldEdits(v)) break;
            setFocus(v, ring.focus);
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
        } else if (refusesKey(REFUSE_ALT_LETTERS, key)) {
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
