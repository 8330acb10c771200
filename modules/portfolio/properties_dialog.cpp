#include "portfolio/properties_dialog.h"

#include <cstdio>
#include <cstring>

#include "module/dialog_kit.h"
#include "portfolio/amount_text.h"
#include "portfolio/portfolio_texts.h"
#include "portfolio/row_text.h"
#include "portfolio/transaction_edits.h"

namespace {

constexpr int DIALOG_CHARS = 41, DIALOG_LINES = 13;
constexpr int LABEL_COLUMN = 2, FIELD_COLUMN = 10, ITEMS_FIELD_COLUMN = 19;
constexpr int DATE_BAR_COLUMN = 20, DATE_BAR_END_COLUMN = 39;
constexpr int OBJECT_CHARS = 8, NUMBER_CHARS = 10, DATE_CHARS = 9;
constexpr int EVENT_CHARS = 14;
constexpr int DATE_PAGE = 5;
constexpr int SCROLL_HORIZONTAL = 0;
constexpr int EDIT_REPLACES = 0;

enum { B_OK, B_CANCEL, BUTTON_COUNT };
enum Row { ROW_DATE, ROW_OBJECT, ROW_PRICE, ROW_EVENT, ROW_ITEMS, ROW_VALUE, ROW_BUTTONS = 7 };

// The six event names padded to 14 characters, for the choice list.
struct EventTexts {
    char texts[EVENT_COUNT][EVENT_CHARS + 1];
    const char* items[EVENT_COUNT];
};

void padEvents(EventTexts* e) {
    for (int i = 0; i < EVENT_COUNT; i++) {
        std::snprintf(e->texts[i], sizeof e->texts[i], "%-14s", EVENT_NAMES[i]);
        e->items[i] = e->texts[i];
    }
}

struct NumberField {
    Row row;
    int column;
    int decimals;
    uint8_t* real;
};

struct Properties {
    PortfolioCall* c;
    HostBlock* hb;
    DialogBox box;
    TransactionFields fields;
    EventTexts events;
    int datePos;
    NumberField numbers[3];
};

int rowY(const Properties& p, Row row) { return dialogY(p.box, row); }
int fieldX(const Properties& p, int column) { return dialogX(p.box, column); }

void drawDate(Properties& p) {
    char text[64] = "";
    p.hb->services.format_date(p.fields.date, &p.c->dateFormat, text);
    clearDialogText(p.hb, p.box, FIELD_COLUMN, rowY(p, ROW_DATE), DATE_CHARS);
    dialogText(p.hb, p.box, FIELD_COLUMN, rowY(p, ROW_DATE), text);
}

void drawDateBar(Properties& p) {
    p.hb->services.draw_scroll_bar(fieldX(p, DATE_BAR_COLUMN), rowY(p, ROW_DATE), fieldX(p, DATE_BAR_END_COLUMN),
                                   p.hb->calendarLength, DATE_PAGE, p.datePos, SCROLL_HORIZONTAL);
}

void drawNumber(Properties& p, const NumberField& f) {
    char text[AMOUNT_TEXT_SIZE];
    p.hb->services.format_real(f.real, f.decimals, text);
    p.hb->services.text_field(fieldX(p, f.column), rowY(p, f.row), NUMBER_CHARS, text);
}

ChoiceList eventList(Properties& p) {
    int value = p.fields.event >= 1 && p.fields.event <= EVENT_COUNT ? p.fields.event - 1 : 0;
    return ChoiceList{int16_t(fieldX(p, FIELD_COLUMN)), int16_t(rowY(p, ROW_EVENT)), int16_t(EVENT_CHARS),
                      uint16_t(EVENT_COUNT), p.events.items, uint16_t(value), 0, 0};
}

void drawEvent(Properties& p) {
    const HostServices& s = p.hb->services;
    ChoiceList list = eventList(p);
    s.text_field(list.x, list.y, EVENT_CHARS, p.events.items[list.value]);
    FieldRect f = fieldRectOf(p.hb, list.x, list.y, EVENT_CHARS);
    s.draw_choice_button(f.x2 + 1, list.y);
}

void drawContents(Properties& p) {
    const HostServices& s = p.hb->services;
    HostBlock* hb = p.hb;
    s.hide_mouse(POINTER_HIDE);
    dialogText(hb, p.box, LABEL_COLUMN, rowY(p, ROW_DATE), LABEL_DATE);
    drawDate(p);
    drawDateBar(p);
    dialogText(hb, p.box, LABEL_COLUMN, rowY(p, ROW_OBJECT), LABEL_OBJECT);
    s.text_field(fieldX(p, FIELD_COLUMN), rowY(p, ROW_OBJECT), OBJECT_CHARS, p.fields.object);
    dialogText(hb, p.box, LABEL_COLUMN, rowY(p, ROW_PRICE), LABEL_PRICE);
    dialogText(hb, p.box, LABEL_COLUMN, rowY(p, ROW_EVENT), LABEL_EVENT);
    drawEvent(p);
    dialogText(hb, p.box, LABEL_COLUMN, rowY(p, ROW_ITEMS), LABEL_ITEMS);
    dialogText(hb, p.box, LABEL_COLUMN, rowY(p, ROW_VALUE), LABEL_VALUE);
    for (const NumberField& f : p.numbers) drawNumber(p, f);
    s.hide_mouse(POINTER_SHOW);
}

// The object field edited: at most eight characters, upper case.
void editObject(Properties& p) {
    const HostServices& s = p.hb->services;
    char text[RECORD_NAME_SIZE + 1];
    std::snprintf(text, sizeof text, "%s", p.fields.object);
    int x = fieldX(p, FIELD_COLUMN), y = rowY(p, ROW_OBJECT);
    s.edit_line(x, y, OBJECT_CHARS, OBJECT_CHARS, EDIT_REPLACES, 0, text);
    text[OBJECT_CHARS] = 0;
    s.strupr(text);
    std::memcpy(p.fields.object, text, RECORD_NAME_SIZE);
    s.text_field(x, y, OBJECT_CHARS, p.fields.object);
}

// A number field edited as text, read back with parse_real and shown formatted.
void editNumber(Properties& p, const NumberField& f) {
    const HostServices& s = p.hb->services;
    char text[AMOUNT_TEXT_SIZE];
    s.format_real(f.real, f.decimals, text);
    text[NUMBER_CHARS] = 0;
    if (s.edit_line(fieldX(p, f.column), rowY(p, f.row), NUMBER_CHARS, NUMBER_CHARS, EDIT_REPLACES, 0, text))
        s.parse_real(text, f.real);
    drawNumber(p, f);
}

bool dateBarMoved(Properties& p) {
    const HostServices& s = p.hb->services;
    int pos = p.datePos;
    if (!s.scroll_bar_event(fieldX(p, DATE_BAR_COLUMN), rowY(p, ROW_DATE), fieldX(p, DATE_BAR_END_COLUMN),
                            p.hb->calendarLength, DATE_PAGE, &pos, SCROLL_HORIZONTAL, nullptr))
        return false;
    if (pos < 0) pos = 0;
    if (pos >= int(p.hb->calendarLength)) pos = int(p.hb->calendarLength) - 1;
    p.datePos = pos;
    p.fields.date = p.hb->calendar[pos];
    drawDate(p);
    return true;
}

// The pointer on the controls: true when one of them took it; an edit may have left a
// press for the others (`edited`).
bool pointerOnControls(Properties& p, DialogInput input, bool* edited) {
    HostBlock* hb = p.hb;
    if (dateBarMoved(p)) return true;
    if (pressIn(hb, input, fieldRectOf(hb, fieldX(p, FIELD_COLUMN), rowY(p, ROW_OBJECT), OBJECT_CHARS))) {
        editObject(p);
        *edited = true;
        return true;
    }
    for (const NumberField& f : p.numbers) {
        if (!pressIn(hb, input, fieldRectOf(hb, fieldX(p, f.column), rowY(p, f.row), NUMBER_CHARS))) continue;
        editNumber(p, f);
        *edited = true;
        return true;
    }
    ChoiceList list = eventList(p);
    if (hb->services.radio_event(&list) == RADIO_CHANGED) {
        p.fields.event = uint8_t(list.value + 1);
        drawEvent(p);
        return true;
    }
    return false;
}

int calendarIndex(const HostBlock* hb, PackedDate date) {
    const PackedDate* at = hb->services.calendar_position(date);
    return at ? int(at - hb->calendar) : 0;
}

}  // namespace

bool runPropertiesDialog(PortfolioCall& c, Transaction* t) {
    HostBlock* hb = c.hb;
    uint8_t saved = beginDialogs(hb);
    Properties p{};
    p.c = &c;
    p.hb = hb;
    p.fields = fieldsOf(t);
    padEvents(&p.events);
    p.datePos = calendarIndex(hb, p.fields.date);
    p.numbers[0] = {ROW_PRICE, FIELD_COLUMN, PROPERTIES_PRICE_DECIMALS, p.fields.price};
    p.numbers[1] = {ROW_ITEMS, ITEMS_FIELD_COLUMN, ITEM_DECIMALS, p.fields.items};
    p.numbers[2] = {ROW_VALUE, FIELD_COLUMN, VALUE_DECIMALS, p.fields.value};
    p.box = placeDialogCells(hb, DIALOG_CHARS, DIALOG_LINES);
    showDialog(hb, &p.box, FRAME_RAISED, TITLE_PROPERTIES, true);
    const DialogButton buttons[BUTTON_COUNT] = {
        dialogButton(p.box, 8, rowY(p, ROW_BUTTONS), 8, BUTTON_OK, BUTTON_DEFAULT | BUTTON_ENTER),
        dialogButton(p.box, 23, rowY(p, ROW_BUTTONS), 8, BUTTON_CANCEL, BUTTON_ESC)};
    drawContents(p);
    drawDialogButtons(hb, buttons, BUTTON_COUNT);
    bool edited = false;
    if (std::strcmp(p.fields.object, TEXT_NEW_OBJECT) == 0) {
        editObject(p);
        edited = true;
    }
    bool ok = false;
    for (;;) {
        DialogInput input = nextDialogInput(hb, edited);
        edited = false;
        if (input == INPUT_ENDED) break;  // as Cancel
        int button = dialogButtonHit(hb, buttons, BUTTON_COUNT);
        if (button >= 0) {
            ok = button == B_OK;
            break;
        }
        if (input == INPUT_POINTER && pointerOnControls(p, input, &edited)) continue;
        refuseInput(hb, p.box, input, REFUSE_EVERY_KEY);
    }
    closeDialog(hb, p.box);
    endDialogs(hb, saved);
    if (!ok) return false;
    TransactionFields before = fieldsOf(t);
    if (sameFields(before, p.fields)) return false;
    storeFields(t, p.fields);
    return true;
}
