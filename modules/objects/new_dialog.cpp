#include "objects/new_dialog.h"

#include "module/command_codes.h"
#include "module/module_frame.h"
#include "module/dialog_kit.h"
#include "objects/new_records.h"
#include "objects/period_dialog.h"
#include "objects/record_paths.h"

namespace {

constexpr int WIDTH = 25, HEIGHT = 10;
constexpr int LABEL_COLUMN = 2, NAME_COLUMN = 8, NAME_WIDTH = 10, NAME_ROW = 0;
constexpr int KIND_COLUMN = 3, KIND_ROW = 1, KIND_ITEM_WIDTH = 12;
constexpr int BUTTON_ROW = 5;
const char* const KIND_TEXTS[3] = {"&Object", "&Set", "&Portfolio"};

enum Focus { FOCUS_NAME, FOCUS_KIND, FOCUS_COUNT };
enum { B_OK, B_CANCEL, BUTTON_COUNT };

struct NewView {
    HostBlock* hb;
    DialogBox box;
    char name[RECORD_PATH_SIZE];
    int kind;
    FocusRing focus;
    DialogButton buttons[BUTTON_COUNT];
};

int nameX(const NewView& v) { return dialogX(v.box, NAME_COLUMN); }
int nameY(const NewView& v) { return dialogY(v.box, NAME_ROW); }
int kindY(const NewView& v) { return dialogY(v.box, KIND_ROW, 1); }

void placeButtons(NewView& v) {
    int y = dialogY(v.box, BUTTON_ROW);
    v.buttons[B_OK] = dialogButton(v.box, 2, y, 8, "Ok", BUTTON_DEFAULT | BUTTON_ENTER);
    v.buttons[B_CANCEL] = dialogButton(v.box, 13, y, 9, "&Cancel", BUTTON_ESC);
}

void drawKind(NewView& v) {
    v.hb->services.draw_choice_group(dialogX(v.box, KIND_COLUMN), kindY(v), CHOICE_RADIO, v.kind, KIND_ITEM_WIDTH, 3,
                                     KIND_TEXTS);
}

void drawAll(NewView& v) {
    const HostServices& s = v.hb->services;
    dialogText(v.hb, v.box, LABEL_COLUMN, nameY(v), "Name:");
    s.text_field(nameX(v), nameY(v), NAME_WIDTH, v.name);
    drawKind(v);
    drawDialogButtons(v.hb, v.buttons, BUTTON_COUNT);
}

enum Step { STEP_STAY, STEP_CANCEL, STEP_DONE };

// "Ok": creates the record of the chosen kind and hands it on.
Step create(NewView& v) {
    HostBlock* hb = v.hb;
    cleanTypedText(hb, v.name);
    hb->services.text_field(nameX(v), nameY(v), NAME_WIDTH, v.name);
    NewKind kind = NewKind(v.kind);
    NewResult check = checkNewName(hb, kind, v.name);
    if (check == NEW_EMPTY_NAME) return STEP_STAY;
    if (check != NEW_DONE) {
        reportNewResult(hb, kind, check);
        return STEP_STAY;
    }
    if (kind == NEW_OBJECT) {
        ObjectRecord* object = nullptr;
        NewResult made = createObjectRecord(hb, v.name, &object);
        if (made != NEW_DONE) {
            reportNewResult(hb, kind, made);
            return made == NEW_NO_MEMORY ? STEP_CANCEL : STEP_STAY;
        }
        closeDialog(hb, v.box);
        NewPeriod period = runPeriodDialog(hb);
        made = giveObjectPeriod(hb, object, period);
        if (made != NEW_DONE) {
            reportNewResult(hb, kind, made);
            hb->commandCode = CMD_NONE;
            return STEP_DONE;
        }
        hb->currentRecord = object;
        requestRepeat(hb, CMD_OBJECT_PROPERTIES);
        return STEP_DONE;
    }
    if (kind == NEW_SET) {
        ObjectSet* set = nullptr;
        NewResult made = createSetRecord(hb, v.name, &set);
        if (made != NEW_DONE) {
            reportNewResult(hb, kind, made);
            return made == NEW_NO_MEMORY ? STEP_CANCEL : STEP_STAY;
        }
        closeDialog(hb, v.box);
        hb->currentRecord = set;
        requestRepeat(hb, CMD_SETS);
        return STEP_DONE;
    }
    Portfolio* portfolio = nullptr;
    NewResult made = createPortfolioRecord(hb, v.name, &portfolio);
    if (made != NEW_DONE) {
        reportNewResult(hb, kind, made);
        return made == NEW_NO_MEMORY ? STEP_CANCEL : STEP_STAY;
    }
    closeDialog(hb, v.box);
    hb->commandCode = CMD_REPAINT_DESKTOP;
    return STEP_DONE;
}

}  // namespace

void runNewDialog(HostBlock* hb) {
    const HostServices& s = hb->services;
    NewView v{hb, openDialog(hb, WIDTH, HEIGHT, "New"), {}, NEW_OBJECT, {FOCUS_NAME, FOCUS_COUNT}, {}};
    placeButtons(v);
    hb->commandCode = CMD_NONE;
    drawAll(v);
    const DialogBox& b = v.box;
    bool edited = false;
    for (;;) {
        if (v.focus.focus == FOCUS_NAME) {
            s.edit_line(nameX(v), nameY(v), NAME_WIDTH, RECORD_NAME_SIZE - 1, 1, 0, v.name);
            edited = true;
        }
        DialogInput input = nextDialogInput(hb, edited);
        edited = false;
        if (input == INPUT_ENDED) break;
        if (pressIn(hb, input, fieldRectOf(hb, nameX(v), nameY(v), NAME_WIDTH))) {
            v.focus.focus = FOCUS_NAME;
            continue;
        }
        if (s.choice_group_event(dialogX(b, KIND_COLUMN), kindY(v), CHOICE_EVENT_ALL, &v.kind, CHOICE_RADIO,
                                 KIND_ITEM_WIDTH, 3, KIND_TEXTS))
            drawKind(v);
        int button = dialogButtonHit(hb, v.buttons, BUTTON_COUNT);
        if (button == B_OK) {
            Step step = create(v);
            if (step == STEP_DONE) return;
            if (step == STEP_CANCEL) break;
            continue;
        }
        if (button == B_CANCEL) break;
        int key = takeDialogKey(hb);
        if (!key) continue;
        int chosen = key == altKey('O') ? NEW_OBJECT : key == altKey('S') ? NEW_SET : key == altKey('P') ? NEW_PORTFOLIO : -1;
        if (chosen >= 0) {
            v.kind = chosen;
            drawKind(v);
        } else if (moveFocusByKey(&v.focus, key)) {
            // the name field's edit or the kind group is next
        } else if (v.focus.focus == FOCUS_KIND && (key == KEY_UP || key == KEY_DOWN)) {
            v.kind = (v.kind + (key == KEY_DOWN ? 1 : 2)) % 3;
            drawKind(v);
        } else if (refusesKey(REFUSE_ALT_LETTERS, key)) {
            s.beep();
        }
    }
    closeDialog(hb, v.box);
    hb->commandCode = CMD_NONE;
}
