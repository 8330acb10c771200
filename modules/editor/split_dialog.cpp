#include <cstring>

#include "editor/editor_texts.h"
#include "editor/extend_days.h"
#include "editor/grid_paint.h"
#include "editor/split_prices.h"
#include "module/dialog_kit.h"

namespace {

constexpr int BOX_CHARS = 54, BOX_LINES = 13;
constexpr int LABEL_COLUMN_CHARS = 2, FIELD_COLUMN_CHARS = 15;
constexpr int GROUP_COLUMN_CHARS = 2, GROUP_LINE = 4, GROUP_CHARS = 41, GROUP_LINES = 5;
constexpr int INNER_LABEL_CHARS = 4, INNER_FIELD_CHARS = 17;
constexpr int BUTTON_COLUMN_CHARS = 44, BUTTON_CHARS = 8;
constexpr int SCROLL_PAGE = 5;
// The object's row stands this much lower than its line: the number field above it is a
// few pixels taller than a line.
constexpr int OBJECT_ROW_DROP = 4;

enum { BUTTON_SPLIT_INDEX, BUTTON_CANCEL_INDEX, BUTTON_COUNT };

struct SplitBox {
    EditorCall* c;
    ObjectRecord* object;
    DialogBox box;
    DialogButton buttons[BUTTON_COUNT];
    SplitValues v;
};

int bx(const SplitBox& b, int chars) { return dialogX(b.box, chars); }
int by(const SplitBox& b, int line) { return dialogLineY(b.box, line); }

void numberRect(const SplitBox& b, int column, int line, int digits, int r[4]) {
    r[0] = bx(b, column);
    r[1] = by(b, line);
    r[2] = r[0] + (digits + 1) * b.box.charWidth + 4;
    r[3] = r[1] + charMetricsOf(b.c->hb).charHeight + 3;
}

int scrollLeft(const SplitBox& b) { return bx(b, INNER_LABEL_CHARS); }
int scrollRight(const SplitBox& b) { return bx(b, GROUP_COLUMN_CHARS + GROUP_CHARS - 2); }
int scrollTop(const SplitBox& b) { return by(b, GROUP_LINE + 4); }
int scrollRange(const SplitBox& b) { return b.object->dayCount - b.v.length + SCROLL_PAGE; }

void drawDates(const SplitBox& b) {
    const HostServices& s = *b.c->s;
    DateFormatPair general = configDateFormat(b.c->hb->config, DATE_FORMAT_GENERAL);
    for (int k = 0; k < 2; k++) {
        int32_t pos = b.object->firstPos + b.v.start + (k ? b.v.length - 1 : 0);
        char text[48] = "";
        if (pos >= 0 && pos < int32_t(b.c->hb->calendarLength)) s.format_date(b.c->hb->calendar[pos], &general, text);
        int y = by(b, GROUP_LINE + 2 + k);
        s.set_fill_color(COLOR_DIALOG_FACE);
        s.fill_rectangle(bx(b, INNER_FIELD_CHARS), y, bx(b, GROUP_COLUMN_CHARS + GROUP_CHARS - 2), y + b.box.lineHeight - 1);
        s.set_color(COLOR_DIALOG_INK);
        s.draw_text(bx(b, INNER_FIELD_CHARS), y, text);
    }
    s.draw_scroll_bar(scrollLeft(b), scrollTop(b), scrollRight(b), scrollRange(b), SCROLL_PAGE, b.v.start, 0);
}

// The controls inside the box's frame.
void drawControls(const SplitBox& b) {
    const HostServices& s = *b.c->s;
    int r[4];
    s.set_color(COLOR_DIALOG_INK);
    s.draw_text(bx(b, LABEL_COLUMN_CHARS), by(b, 1), TEXT_SPLITFACTOR);
    numberRect(b, FIELD_COLUMN_CHARS, 1, 3, r);
    s.number_field(r[0], r[1], r[2], r[3], 3, b.v.factor, 0);
    s.set_color(COLOR_DIALOG_INK);
    s.draw_text(bx(b, LABEL_COLUMN_CHARS), by(b, 2) + OBJECT_ROW_DROP, TEXT_OBJECT);
    s.draw_text(bx(b, FIELD_COLUMN_CHARS), by(b, 2) + OBJECT_ROW_DROP, b.object->name);
    s.draw_group_box(bx(b, GROUP_COLUMN_CHARS), by(b, GROUP_LINE), GROUP_CHARS, GROUP_LINES, TEXT_PERIOD);
    s.set_color(COLOR_DIALOG_INK);
    s.draw_text(bx(b, INNER_LABEL_CHARS), by(b, GROUP_LINE + 1), TEXT_LENGTH);
    numberRect(b, INNER_FIELD_CHARS, GROUP_LINE + 1, 4, r);
    s.number_field(r[0], r[1], r[2], r[3], 4, b.v.length, 0);
    s.set_color(COLOR_DIALOG_INK);
    s.draw_text(bx(b, INNER_LABEL_CHARS), by(b, GROUP_LINE + 2), TEXT_BEGIN_DATE);
    s.draw_text(bx(b, INNER_LABEL_CHARS), by(b, GROUP_LINE + 3), TEXT_END_DATE);
    drawDialogButtons(b.c->hb, b.buttons, BUTTON_COUNT);
    drawDates(b);
}

SplitBox* movingBox = nullptr;
void scrollMoved(int position) {
    if (!movingBox) return;
    movingBox->v.start = position;
    drawDates(*movingBox);
}

// The dialog; true when "&Split" was chosen.
bool runDialog(SplitBox& b) {
    const HostServices& s = *b.c->s;
    HostBlock* hb = b.c->hb;
    drawControls(b);
    bool changed = false;
    for (;;) {
        if (changed) {
            drawDates(b);
            changed = false;
        }
        DialogInput input = nextDialogInput(hb);
        if (input == INPUT_ENDED) return false;
        int button = dialogButtonHit(hb, b.buttons, BUTTON_COUNT);
        if (button >= 0) return button == BUTTON_SPLIT_INDEX;
        int r[4];
        numberRect(b, FIELD_COLUMN_CHARS, 1, 3, r);
        if (s.number_edit(r[0], r[1], r[2], r[3], 3, SPLIT_FACTOR_MIN, SPLIT_FACTOR_MAX, &b.v.factor, 0)) {
            changed = true;
            continue;
        }
        numberRect(b, INNER_FIELD_CHARS, GROUP_LINE + 1, 4, r);
        if (s.number_edit(r[0], r[1], r[2], r[3], 4, 1, b.v.lengthMax, &b.v.length, 0)) {
            keepPeriodInside(&b.v, b.object->dayCount);
            changed = true;
            continue;
        }
        int position = b.v.start;
        movingBox = &b;
        int moved = s.scroll_bar_event(scrollLeft(b), scrollTop(b), scrollRight(b), scrollRange(b), SCROLL_PAGE, &position,
                                       0, scrollMoved);
        movingBox = nullptr;
        if (moved) {
            b.v.start = position;
            keepPeriodInside(&b.v, b.object->dayCount);
            drawDates(b);
            continue;
        }
        refuseInput(hb, b.box, input, REFUSE_EVERY_KEY);
    }
}

}  // namespace

void splitPrice(EditorCall& c) {
    const HostServices& s = *c.s;
    HostBlock* hb = c.hb;
    ObjectRecord* o = cursorObject(c);
    if (!o || !o->prices || o->dayCount == 0) {
        s.beep();
        return;
    }
    SplitBox b{&c, o, {}, {}, splitStartValues(c.set, o, c.view->cursorRow)};
    // Thirteen lines high, with one more line spacing below the last.
    b.box = placeDialog(hb, BOX_CHARS * charMetricsOf(hb).charWidth, BOX_LINES * charMetricsOf(hb).lineHeight + hb->lineSpacing);
    b.buttons[BUTTON_SPLIT_INDEX] = dialogButton(b.box, BUTTON_COLUMN_CHARS, by(b, 1), BUTTON_CHARS, BUTTON_SPLIT, 0);
    b.buttons[BUTTON_CANCEL_INDEX] = dialogButton(b.box, BUTTON_COLUMN_CHARS, by(b, 3), BUTTON_CHARS, BUTTON_CANCEL,
                                                  BUTTON_DEFAULT | BUTTON_ENTER | BUTTON_ESC);
    showDialog(hb, &b.box, FRAME_PLAIN, "", true);
    bool split = runDialog(b);
    s.normal_pointer();
    closeDialog(hb, b.box);
    if (!split) return;
    keepPeriodInside(&b.v, o->dayCount);
    splitPrices(o->prices, b.v.start, b.v.length, b.v.factor, o->info.precisionBits, s.fixed_divide);
    o->modified = 1;
    markColumn(c, c.view->cursorElement);
    markDirty(c, DIRTY_ENTRY);
}
