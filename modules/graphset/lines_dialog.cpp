// Lines: the formula, visibility and pane of the eight lines, on the working copy.
#include <cstring>

#include "graphset/graphset_dialogs.h"

namespace {

constexpr int WIDTH = 46, HEIGHTS = 14;
constexpr int LABEL_COLUMN = 2, FIELD_COLUMN = 5, FIELD_WIDTH = 24, CHECK_COLUMN = 31, PANE_COLUMN = 36;
// The rows "&1:" ... "&8:": the digit, underlined as the Alt key that edits the row.
const char* const ROW_LABELS[GRAPH_LINES] = {"1:", "2:", "3:", "4:", "5:", "6:", "7:", "8:"};
const char* const PANE_ITEMS[GRAPH_MAX_PANES] = {"1", "2", "3", "4"};

struct LinesView {
    GraphsetCall* c;
    DialogBox box;
    ChoiceList panes[GRAPH_LINES];
    DialogButton buttons[SETTINGS_BUTTON_COUNT];
};

int rowY(const LinesView& v, int i) { return v.box.top + v.box.lineHeight + i * v.box.rowHeight; }
int fieldX(const LinesView& v) { return dialogX(v.box, FIELD_COLUMN); }
int checkX(const LinesView& v) { return dialogX(v.box, CHECK_COLUMN); }

void drawRow(LinesView& v, int i) {
    HostBlock* hb = v.c->hb;
    const HostServices& s = hb->services;
    const GraphLine& line = v.c->lines[i];
    s.text_field(fieldX(v), rowY(v, i), FIELD_WIDTH, line.formula);
    drawCheckBox(hb, checkX(v), rowY(v, i) + 2, line.visible);
    ChoiceList& p = v.panes[i];
    p.value = uint16_t(line.pane & 3);
    s.text_field(p.x, p.y, 1, PANE_ITEMS[p.value]);
    FieldRect f = fieldRectOf(hb, p.x, p.y, 1);
    s.draw_choice_button(f.x2 + 1, f.y1);
}

void drawAll(LinesView& v) {
    HostBlock* hb = v.c->hb;
    const DialogBox& b = v.box;
    int groupHeight = (rowY(v, GRAPH_LINES - 1) + b.rowHeight + 2 - b.top + b.lineHeight - 1) / b.lineHeight;
    hb->services.draw_group_box(dialogX(b, 1), b.top, WIDTH - 2, groupHeight, "Lines");
    dialogText(hb, b, PANE_COLUMN - 1, b.top - 2, "Pane");
    for (int i = 0; i < GRAPH_LINES; i++) {
        dialogText(hb, b, LABEL_COLUMN, rowY(v, i), ROW_LABELS[i]);
        int underline = rowY(v, i) + 2 + charMetricsOf(hb).charHeight - 1;
        hb->services.hide_mouse(POINTER_HIDE);
        hb->services.draw_line(dialogX(b, LABEL_COLUMN), underline, dialogX(b, LABEL_COLUMN + 1) - 1, underline);
        hb->services.hide_mouse(POINTER_SHOW);
        drawRow(v, i);
    }
    drawDialogButtons(hb, v.buttons, SETTINGS_BUTTON_COUNT);
}

// The row's text after an edit: upper case, and visible exactly when there is a formula.
void leaveField(LinesView& v, int i) {
    GraphLine& line = v.c->lines[i];
    v.c->hb->services.strupr(line.formula);
    line.visible = line.formula[0] != 0;
    drawRow(v, i);
}

bool differsFromObject(const GraphsetCall& c) {
    for (int i = 0; i < GRAPH_LINES; i++) {
        GraphLine old;
        decodeGraphLine(c.object->info, i, &old);
        const GraphLine& now = c.lines[i];
        if (c.hb->services.strcmp(old.formula, now.formula) != 0 || old.visible != now.visible || old.pane != now.pane)
            return true;
    }
    return false;
}

// Formula, visible bit and pane of every line into the info, its other bits kept.
void storeLines(const GraphsetCall& c, ObjectInfo* info, bool withVisible) {
    for (int i = 0; i < GRAPH_LINES; i++) {
        GraphLine line;
        decodeGraphLine(*info, i, &line);
        std::memcpy(line.formula, c.lines[i].formula, sizeof line.formula);
        line.pane = c.lines[i].pane;
        if (withVisible) line.visible = c.lines[i].visible;
        encodeGraphLine(line, info, i);
    }
}

}  // namespace

void runLinesDialog(GraphsetCall& c) {
    HostBlock* hb = c.hb;
    const HostServices& s = hb->services;
    LinesView v{};
    v.c = &c;
    uint8_t saved = beginDialogs(hb);
    v.box = openSettingsDialog(hb, WIDTH, HEIGHTS);
    for (int i = 0; i < GRAPH_LINES; i++) {
        v.panes[i] = ChoiceList{int16_t(dialogX(v.box, PANE_COLUMN)), int16_t(rowY(v, i)), 1, GRAPH_MAX_PANES,
                                PANE_ITEMS, uint16_t(c.lines[i].pane & 3), 0, 0};
    }
    placeSettingsButtons(v.box, v.buttons, SETTINGS_BUTTON_COUNT);
    drawAll(v);
    int editing = 0;  // the row whose formula is edited, -1 none
    bool ok = false;
    for (;;) {
        bool edited = false;
        if (editing >= 0) {
            if (s.edit_line(fieldX(v), rowY(v, editing), FIELD_WIDTH, GRAPH_FORMULA_MAX_CHARS, 1, 0,
                            c.lines[editing].formula))
                leaveField(v, editing);
            else
                drawRow(v, editing);
            edited = true;
        }
        DialogInput input = nextDialogInput(hb, edited);
        if (input == INPUT_ENDED) break;
        if (input == INPUT_KEY) {
            int row = takeAltDigit(hb, GRAPH_LINES);
            if (row) {
                editing = row - 1;
                continue;
            }
        }
        bool handled = false;
        for (int i = 0; i < GRAPH_LINES && !handled && input == INPUT_POINTER; i++) {
            if (pressIn(hb, input, fieldRectOf(hb, fieldX(v), rowY(v, i), FIELD_WIDTH))) {
                editing = i;
                handled = true;
            } else if (checkBoxEvent(hb, checkX(v), rowY(v, i) + 2, &c.lines[i].visible)) {
                handled = true;
            } else if (s.radio_event(&v.panes[i]) == RADIO_CHANGED) {
                c.lines[i].pane = uint8_t(v.panes[i].value & 3);
                drawRow(v, i);
                handled = true;
            }
        }
        if (handled) continue;
        SettingsStep step = settingsButtonStep(hb, v.box, v.buttons, input, [&](ObjectInfo* d) { storeLines(c, d, false); });
        if (step == SETTINGS_GO_ON) continue;
        ok = step == SETTINGS_ENDED_OK;
        break;
    }
    closeDialog(hb, v.box);
    endDialogs(hb, saved);
    if (ok && differsFromObject(c)) {
        storeLines(c, &c.object->info, true);
        settingsApplied(c);
    }
}
