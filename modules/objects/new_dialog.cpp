#include "objects/new_dialog.h"

#include "module/command_codes.h"
#include "module/module_frame.h"
#include "module/dialog_kit.h"
#include "module/key_codes.h"
#include "objects/new_records.h"
#include "objects/period_dialog.h"
#include "objects/record_paths.h"

namespace {

constexpr int WIDTH = 25, HEIGHT = 10;
constexpr int LABEL_COLUMN = 2, NAME_COLUMN = 8, NAME_WIDTH = 10, NAME_ROW = 0;
constexpr int KIND_COLUMN = 3, KIND_ROW = 1, KIND_ITEM_WIDTH = 12;
constexpr int BUTTON_ROW = 5;
constexpr int OK_COLUMN = 2, OK_WIDTH = 8, CANCEL_COLUMN = 13, CANCEL_WIDTH = 9;
constexpr const char* TEXT_OK = "Ok";
constexpr const char* TEXT_CANCEL = "&Cancel";
const char* const KIND_TEXTS[3] = {"&Object", "&Set", "&Portfolio"};

enum Focus { FOCUS_NAME, FOCUS_KIND, FOCUS_COUNT };

struct NewView {
    HostBlock* hb;
    DialogBox box;
    char name[RECORD_PATH_SIZE];
    int kind;
    int focus;
};

int nameX(const NewView& v) { return dialogX(v.box, NAME_COLUMN); }
int nameY(const NewView& v) { return dialogY(v.box, NAME_ROW); }
int kindY(const NewView& v) { return dialogY(v.box, KIND_ROW, 1); }
int buttonY(const NewView& v) { return dialogY(v.box, BUTTON_ROW); }

void drawKind(NewView& v) {
    v.hb->services.draw_choice_group(dialogX(v.box, KIND_COLUMN), kindY(v), CHOICE_RADIO, v.kind, KIND_ITEM_WIDTH, 3,
                                     KIND_TEXTS);
}

void drawAll(NewView& v) {
    const HostServices& s = v.hb->services;
    dialogText(v.hb, v.box, LABEL_COLUMN, nameY(v), "Name:");
    s.text_field(nameX(v), nameY(v), NAME_WIDTH, v.name);
    drawKind(v);
    s.draw_button(dialogX(v.box, OK_COLUMN), buttonY(v), OK_WIDTH, 0, TEXT_OK, 1);
    s.draw_button(dialogX(v.box, CANCEL_COLUMN), buttonY(v), CANCEL_WIDTH, 0, TEXT_CANCEL, 0);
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
    NewView v{hb, openDialog(hb, WIDTH, HEIGHT, "New"), {}, NEW_OBJECT, FOCUS_NAME};
    hb->commandCode = CMD_NONE;
    drawAll(v);
    const DialogBox& b = v.box;
    bool edited = false;
    for (;;) {
        if (v.focus == FOCUS_NAME) {
            s.edit_line(nameX(v), nameY(v), NAME_WIDTH, RECORD_NAME_SIZE - 1, 1, 0, v.name);
            edited = true;
        }
        DialogInput input = nextDialogInput(hb, edited);
        edited = false;
        if (input == INPUT_ENDED) break;
        if (pressIn(hb, input, fieldRectOf(hb, nameX(v), nameY(v), NAME_WIDTH))) {
            v.focus = FOCUS_NAME;
            continue;
        }
        if (s.choice_group_event(dialogX(b, KIND_COLUMN), kindY(v), 0, &v.kind, CHOICE_RADIO, KIND_ITEM_WIDTH, 3,
                                 KIND_TEXTS))
            drawKind(v);
        if (s.button_hit(dialogX(b, OK_COLUMN), buttonY(v), OK_WIDTH, 0, TEXT_OK, 1, KEY_ENTER, 0, 0)) {
            Step step = create(v);
            if (step == STEP_DONE) return;
            if (step == STEP_CANCEL) break;
            continue;
        }
        if (s.button_hit(dialogX(b, CANCEL_COLUMN), buttonY(v), CANCEL_WIDTH, 0, TEXT_CANCEL, 0, KEY_ESC, altKey('C'), 0))
            break;
        int key = takeDialogKey(hb);
        if (!key) continue;
        int chosen = key == altKey('O') ? NEW_OBJECT : key == altKey('S') ? NEW_SET : key == altKey('P') ? NEW_PORTFOLIO : -1;
        if (chosen >= 0) {
            v.kind = chosen;
            drawKind(v);
        } else if (key == KEY_TAB || key == KEY_SHIFT_TAB) {
            v.focus = (v.focus + 1) % FOCUS_COUNT;
        } else if (v.focus == FOCUS_KIND && (key == KEY_UP || key == KEY_DOWN)) {
            v.kind = (v.kind + (key == KEY_DOWN ? 1 : 2)) % 3;
            drawKind(v);
        } else if (isAltLetterKey(key)) {
            s.beep();
        }
    }
    closeDialog(hb, v.box);
    hb->commandCode = CMD_NONE;
}
