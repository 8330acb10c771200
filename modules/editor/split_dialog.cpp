#include <cstring>

#include "editor/editor_texts.h"
#include "editor/extend_days.h"
#include "editor/grid_paint.h"
#include "editor/split_prices.h"
#include "module/key_codes.h"

namespace {

constexpr int BOX_CHARS = 54, BOX_LINES = 13;
constexpr int LABEL_COLUMN_CHARS = 2, FIELD_COLUMN_CHARS = 15;
constexpr int GROUP_COLUMN_CHARS = 2, GROUP_LINE = 4, GROUP_CHARS = 41, GROUP_LINES = 5;
constexpr int INNER_LABEL_CHARS = 4, INNER_FIELD_CHARS = 17;
constexpr int BUTTON_COLUMN_CHARS = 44, BUTTON_CHARS = 8;
constexpr int SCROLL_PAGE = 5;
constexpr int COLOR_FACE = 7, COLOR_TEXT = 0;

struct SplitBox {
    EditorCall* c;
    ObjectRecord* object;
    int x1, y1, x2, y2;
    int cw, lh;
    SplitValues v;
};

int bx(const SplitBox& b, int chars) { return b.x1 + chars * b.cw; }
int by(const SplitBox& b, int line) { return b.y1 + line * b.lh; }

void numberRect(const SplitBox& b, int column, int line, int digits, int r[4]) {
    r[0] = bx(b, column);
    r[1] = by(b, line);
    r[2] = r[0] + (digits + 1) * b.cw + 4;
    r[3] = r[1] + b.c->hb->charHeight + 3;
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
        s.set_fill_color(COLOR_FACE);
        s.fill_rectangle(bx(b, INNER_FIELD_CHARS), y, bx(b, GROUP_COLUMN_CHARS + GROUP_CHARS - 2), y + b.lh - 1);
        s.set_color(COLOR_TEXT);
        s.draw_text(bx(b, INNER_FIELD_CHARS), y, text);
    }
    s.draw_scroll_bar(scrollLeft(b), scrollTop(b), scrollRight(b), scrollRange(b), SCROLL_PAGE, b.v.start, 0);
}

void drawBox(const SplitBox& b) {
    const HostServices& s = *b.c->s;
    s.set_fill_color(COLOR_FACE);
    s.fill_rectangle(b.x1, b.y1, b.x2, b.y2);
    s.set_color(COLOR_TEXT);
    s.draw_rectangle(b.x1, b.y1, b.x2, b.y2);
    int r[4];
    s.draw_text(bx(b, LABEL_COLUMN_CHARS), by(b, 1), TEXT_SPLITFACTOR);
    numberRect(b, FIELD_COLUMN_CHARS, 1, 3, r);
    s.number_field(r[0], r[1], r[2], r[3], 3, b.v.factor, 0);
    s.set_color(COLOR_TEXT);
    s.draw_text(bx(b, LABEL_COLUMN_CHARS), by(b, 2), TEXT_OBJECT);
    s.draw_text(bx(b, FIELD_COLUMN_CHARS), by(b, 2), b.object->name);
    s.draw_group_box(bx(b, GROUP_COLUMN_CHARS), by(b, GROUP_LINE), GROUP_CHARS, GROUP_LINES, TEXT_PERIOD);
    s.set_color(COLOR_TEXT);
    s.draw_text(bx(b, INNER_LABEL_CHARS), by(b, GROUP_LINE + 1), TEXT_LENGTH);
    numberRect(b, INNER_FIELD_CHARS, GROUP_LINE + 1, 4, r);
    s.number_field(r[0], r[1], r[2], r[3], 4, b.v.length, 0);
    s.set_color(COLOR_TEXT);
    s.draw_text(bx(b, INNER_LABEL_CHARS), by(b, GROUP_LINE + 2), TEXT_BEGIN_DATE);
    s.draw_text(bx(b, INNER_LABEL_CHARS), by(b, GROUP_LINE + 3), TEXT_END_DATE);
    s.draw_button(bx(b, BUTTON_COLUMN_CHARS), by(b, 1), BUTTON_CHARS, 0, BUTTON_SPLIT, 0);
    s.draw_button(bx(b, BUTTON_COLUMN_CHARS), by(b, 3), BUTTON_CHARS, 0, BUTTON_CANCEL, 1);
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
    drawBox(b);
    bool changed = false;
    for (;;) {
        if (changed) {
            drawDates(b);
            changed = false;
        }
        int key = s.get_key(1);
        if (s.button_hit(bx(b, BUTTON_COLUMN_CHARS), by(b, 1), BUTTON_CHARS, 0, BUTTON_SPLIT, 0, altKey('S'), 0, 0))
            return true;
        if (s.button_hit(bx(b, BUTTON_COLUMN_CHARS), by(b, 3), BUTTON_CHARS, 0, BUTTON_CANCEL, 1, KEY_ESC, altKey('C'),
                         KEY_ENTER))
            return false;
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
        if (key == 0) {
            if (hb->leaveLoop && !keyWaiting(hb)) return false;  // the input ended
            if (!s.last_click_in(b.x1, b.y1, b.x2, b.y2)) {
                // Outside the dialog: refused, and nothing reacts until the button is up.
                s.beep();
                s.track_button(b.x1, b.y1, b.x1, b.y1, 0);
            }
            continue;
        }
        if (keyWaiting(hb)) s.get_key(0);
        s.beep();
    }
}

// Draws the frame of the top window inactive or active again.
void showTopWindow(HostBlock* hb, bool active) {
    WindowRecord* top = hb->frontWindow;
    if (!top) return;
    uint8_t state = top->state;
    if (!active) top->state &= uint8_t(~WINDOW_ACTIVE);
    hb->services.window_activate(top);
    top->state = state;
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
    SplitBox b{&c, o, 0, 0, 0, 0, hb->charWidth, hb->charHeight + hb->lineSpacing, splitStartValues(c.set, o, c.view->cursorRow)};
    int width = BOX_CHARS * b.cw, height = BOX_LINES * hb->charHeight + (BOX_LINES + 1) * hb->lineSpacing;
    b.x1 = (hb->screenMaxX + 1 - width) / 2;
    b.y1 = (hb->screenMaxY + 1 - height) / 2;
    b.x2 = b.x1 + width - 1;
    b.y2 = b.y1 + height - 1;
    s.save_restore_area(b.x1, b.y1, b.x2, b.y2, 1);
    showTopWindow(hb, false);
    bool split = runDialog(b);
    s.normal_pointer();
    s.save_restore_area(b.x1, b.y1, b.x2, b.y2, 0);
    showTopWindow(hb, true);
    if (!split) return;
    keepPeriodInside(&b.v, o->dayCount);
    splitPrices(o->prices, b.v.start, b.v.length, b.v.factor, o->info.precisionBits, s.fixed_divide);
    o->modified = 1;
    markColumn(c, c.view->cursorElement);
    markDirty(c, DIRTY_ENTRY);
}
