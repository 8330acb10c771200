#include "editor/price_entry.h"

#include <cstdio>
#include <cstring>

#include "editor/cell_text.h"
#include "editor/editor_texts.h"
#include "editor/entry_rules.h"
#include "editor/grid_paint.h"
#include "module/key_codes.h"

namespace {

constexpr int ENTRY_TEXT_SIZE = VALUE_FIELD_CHARS + 1;
constexpr char ARROW = 26;

void removeWaitingKey(EditorCall& c) {
    if (keyWaiting(c.hb)) c.s->get_key(KEY_TAKE);
}

// The abnormal-price question; false when the user refused the price.
bool acceptAbnormal(EditorCall& c, const ObjectRecord* o, Price previous, Price price) {
    const HostServices& s = *c.s;
    int bits = o->info.precisionBits, shown = o->info.decimalsShown;
    uint32_t change = s.percent_change(previous, price, bits);
    if (change < uint32_t(o->info.warnDifference) * 256u) return true;
    char line1[64], line2[256], before[PRICE_TEXT_SIZE], after[PRICE_TEXT_SIZE], percent[PRICE_TEXT_SIZE];
    std::snprintf(line1, sizeof line1, "%s%s", TEXT_ABNORMAL, price > previous ? TEXT_HIGHER : TEXT_LOWER);
    s.format_price(previous, bits, shown, before);
    s.format_price(price, bits, shown, after);
    s.format_price(change, 8, 2, percent);
    std::snprintf(line2, sizeof line2, "%s %c %s (%s%%)", before, ARROW, after, percent);
    s.beep();
    removeWaitingKey(c);
    return s.message_box(TITLE_WARNING, line1, line2, TEXT_ACCEPT, "", "", BUTTON_NO, BUTTON_YES, BOX_MESSAGE) != 2;
}

void limitWarning(EditorCall& c, const ObjectRecord* o, const char* lead, Price limit) {
    const HostServices& s = *c.s;
    char number[PRICE_TEXT_SIZE], line[96];
    s.format_price(limit, o->info.precisionBits, o->info.decimalsShown, number);
    std::snprintf(line, sizeof line, "%s%s", lead, number);
    s.beep();
    removeWaitingKey(c);
    s.message_box(TITLE_WARNING, line, "", "", "", "", "", BUTTON_OK, BOX_MESSAGE);
}

// The warnings of a new real price at index i; false when it is to be refused.
bool passWarnings(EditorCall& c, const ObjectRecord* o, int32_t i) {
    Price price = o->prices[i];
    if (i > 0 && !isPriceMarker(o->prices[i - 1]) && !acceptAbnormal(c, o, o->prices[i - 1], price)) return false;
    if (o->info.warnBelow != 0 && price < o->info.warnBelow) limitWarning(c, o, TEXT_BELOW, o->info.warnBelow);
    if (o->info.warnAbove != 0 && price > o->info.warnAbove) limitWarning(c, o, TEXT_ABOVE, o->info.warnAbove);
    return true;
}

void finishChange(EditorCall& c, ObjectRecord* o, Price old, int32_t i, ColumnFormat before) {
    if (o->prices[i] != old) {
        o->modified = 1;
        noteCellChange(c, c.view->cursorElement, c.view->cursorRow, before);
    }
    markDirty(c, DIRTY_ENTRY);
}

}  // namespace

bool takeKeyIf(EditorCall& c, int key) {
    if (!keyWaiting(c.hb) || c.s->get_key(KEY_PEEK) != key) return false;
    c.s->get_key(KEY_TAKE);
    return true;
}

bool priceEntry(EditorCall& c, EntryStart start) {
    const HostServices& s = *c.s;
    ObjectRecord* o = cursorObject(c);
    int32_t i = o ? priceIndex(c.set, o, c.view->cursorRow) : -1;
    if (!o || !indexInside(o, i)) {
        s.beep();
        return false;
    }
    const Price old = o->prices[i];
    const ColumnFormat before = visibleFormat(c, o);
    const int bits = o->info.precisionBits;
    char text[ENTRY_TEXT_SIZE] = "";
    if (start != START_TYPED) {
        if (old == PRICE_NT || old == PRICE_NA)
            std::strcpy(text, old == PRICE_NT ? TEXT_NT : TEXT_NA);
        else if (old != PRICE_EMPTY) {
            char number[PRICE_TEXT_SIZE];
            s.format_price(old, bits, o->info.decimalsShown, number);
            std::strncpy(text, number, sizeof text - 1);
            text[sizeof text - 1] = 0;
        }
    }
    int error = 0;
    for (;;) {
        s.edit_line(c.layout.valueFieldLeft, c.layout.entryTop, VALUE_FIELD_CHARS, VALUE_FIELD_CHARS, 0, error, text);
        takeKeyIf(c, KEY_ENTER);
        o->prices[i] = s.parse_price(text, bits, &error);
        if (takeKeyIf(c, KEY_ESC)) {
            o->prices[i] = old;
            break;
        }
        if (o->prices[i] == PRICE_EMPTY && !error) break;
        bool refused = false;
        if (error) {
            Price word = specialWordPrice(text);
            if (word != PRICE_EMPTY) {
                o->prices[i] = word;
                break;
            }
            refused = true;
        } else {
            int limit = integerDigitLimit(bits);
            refused = limit < 0 || countIntegerDigits(text) > limit;
        }
        if (refused) {
            // The input ended while the text was refused: nothing more can be typed.
            if (c.hb->leaveLoop && !keyWaiting(c.hb)) {
                o->prices[i] = old;
                break;
            }
            // The key that ended the refused entry (Down, Tab, F12, ...) is taken, so that the
            // field opens again for the text to be mended.
            removeWaitingKey(c);
            s.beep();
            continue;
        }
        if (!passWarnings(c, o, i)) o->prices[i] = old;
        break;
    }
    finishChange(c, o, old, i, before);
    return true;
}

namespace {

void storeCellValue(EditorCall& c, Price value, bool alwaysMark) {
    ObjectRecord* o = cursorObject(c);
    int32_t i = o ? priceIndex(c.set, o, c.view->cursorRow) : -1;
    if (!o || !indexInside(o, i)) {
        c.s->beep();
        return;
    }
    Price old = o->prices[i];
    ColumnFormat before = visibleFormat(c, o);
    o->prices[i] = value;
    if (alwaysMark) o->modified = 1;
    finishChange(c, o, old, i, before);
}

}  // namespace

// Del marks the object even on an empty cell; the choice list only when the value changed.
void clearCell(EditorCall& c) { storeCellValue(c, PRICE_EMPTY, true); }
void setCellValue(EditorCall& c, Price value) { storeCellValue(c, value, false); }
