#include "objects/period_dialog.h"

#include "module/dialog_kit.h"

namespace {

constexpr int WIDTH = 36, HEIGHT = 9;
constexpr int LABEL_COLUMN = 2, FIELD_COLUMN = 13, LENGTH_DIGITS = 5;
constexpr int BAR_COLUMN = 2, BAR_END_COLUMN = 33;
constexpr int ROW_LENGTH = 0, ROW_BEGIN = 1, ROW_BAR = 2, ROW_END = 3, ROW_BUTTONS = 4;
constexpr int DATE_WIDTH = 21;
enum { B_CONTINUE, B_DEFAULT, BUTTON_COUNT };

struct PeriodView {
    HostBlock* hb;
    DialogBox box;
    NewPeriod period;
    DialogButton buttons[BUTTON_COUNT];
};

void placeButtons(PeriodView& v) {
    int y = dialogY(v.box, ROW_BUTTONS, 1);
    v.buttons[B_CONTINUE] = dialogButton(v.box, 2, y, 12, "&Continue", BUTTON_DEFAULT | BUTTON_ENTER | BUTTON_ESC);
    v.buttons[B_DEFAULT] = dialogButton(v.box, 17, y, 16, "&Use as default", 0);
}

FieldRect lengthRect(const PeriodView& v) {
    return fieldRectOf(v.hb, dialogX(v.box, FIELD_COLUMN), dialogY(v.box, ROW_LENGTH), LENGTH_DIGITS + 1);
}

void drawDates(PeriodView& v) {
    const HostServices& s = v.hb->services;
    const DialogBox& b = v.box;
    DateFormatPair format = configDateFormat(v.hb->config, DATE_FORMAT_GENERAL);
    char text[64];
    clearDialogText(v.hb, b, FIELD_COLUMN, dialogY(b, ROW_BEGIN), DATE_WIDTH);
    dialogText(v.hb, b, FIELD_COLUMN, dialogY(b, ROW_BEGIN), s.format_date(v.hb->calendar[v.period.firstPos], &format, text));
    CalendarPos last = v.period.firstPos + v.period.length - 1;
    clearDialogText(v.hb, b, FIELD_COLUMN, dialogY(b, ROW_END), DATE_WIDTH);
    dialogText(v.hb, b, FIELD_COLUMN, dialogY(b, ROW_END), s.format_date(v.hb->calendar[last], &format, text));
}

void drawBar(PeriodView& v) {
    v.hb->services.draw_scroll_bar(dialogX(v.box, BAR_COLUMN), dialogY(v.box, ROW_BAR), dialogX(v.box, BAR_END_COLUMN),
                                   v.hb->calendarLength, 1, v.period.firstPos, 0);
}

void drawLength(PeriodView& v) {
    FieldRect r = lengthRect(v);
    v.hb->services.number_field(r.x1, r.y1, r.x2, r.y2, LENGTH_DIGITS, v.period.length, 0);
}

void drawAll(PeriodView& v) {
    const DialogBox& b = v.box;
    dialogText(v.hb, b, LABEL_COLUMN, dialogY(b, ROW_LENGTH), "Length:");
    dialogText(v.hb, b, LABEL_COLUMN, dialogY(b, ROW_BEGIN), "Begindate:");
    dialogText(v.hb, b, LABEL_COLUMN, dialogY(b, ROW_END), "Enddate  :");
    drawLength(v);
    drawDates(v);
    drawBar(v);
    drawDialogButtons(v.hb, v.buttons, BUTTON_COUNT);
}

// Moves the begin date, keeping the period inside the calendar.
void moveBegin(PeriodView& v, long position) {
    long last = long(v.hb->calendarLength) - 1;
    if (position < 0) position = 0;
    if (position > last) position = last;
    v.period.firstPos = CalendarPos(position);
    v.period.length = fitPeriodLength(v.period.firstPos, v.period.length, v.hb->calendarLength);
    drawLength(v);
    drawDates(v);
    drawBar(v);
}

void takeLength(PeriodView& v, int length) {
    v.period.length = fitPeriodLength(v.period.firstPos, unsigned(length < 1 ? 1 : length), v.hb->calendarLength);
    drawLength(v);
    drawDates(v);
}

}  // namespace

NewPeriod runPeriodDialog(HostBlock* hb) {
    const HostServices& s = hb->services;
    const PackedDate* today = s.calendar_position(s.today());
    CalendarPos todayPos = today ? CalendarPos(today - hb->calendar) : 0;
    PeriodView v{hb, openDialog(hb, WIDTH, HEIGHT, "Period"),
                 proposedPeriod(todayPos, configNewObjectLength(hb->config), hb->calendarLength), {}};
    placeButtons(v);
    drawAll(v);
    const DialogBox& b = v.box;
    bool edited = false;
    for (;;) {
        DialogInput input = nextDialogInput(hb, edited);
        edited = false;
        if (input == INPUT_ENDED) break;
        int room = fitPeriodLength(v.period.firstPos, 0xFFFF, hb->calendarLength);
        int length = v.period.length;
        if (input == INPUT_POINTER) {
            FieldRect r = lengthRect(v);
            if (s.number_edit(r.x1, r.y1, r.x2, r.y2, LENGTH_DIGITS, 1, room, &length, 0)) takeLength(v, length);
            int position = v.period.firstPos;
            if (s.scroll_bar_event(dialogX(b, BAR_COLUMN), dialogY(b, ROW_BAR), dialogX(b, BAR_END_COLUMN),
                                   hb->calendarLength, 1, &position, 0, nullptr))
                moveBegin(v, position);
        }
        int button = dialogButtonHit(hb, v.buttons, BUTTON_COUNT);
        if (button == B_CONTINUE) break;
        if (button == B_DEFAULT) {
            setConfigNewObjectLength(hb->config, v.period.length);
            hb->configChanged = 1;
            continue;
        }
        // Digits and the editing keys type the length.
        if (startsNumberEdit(peekDialogKey(hb))) {
            edited = true;
            if (editNumberByKeys(hb, dialogX(b, FIELD_COLUMN), dialogY(b, ROW_LENGTH), LENGTH_DIGITS, 1, room, &length))
                takeLength(v, length);
            else
                drawLength(v);
            continue;
        }
        int key = takeDialogKey(hb);
        switch (key) {
        case 0: break;
        case KEY_LEFT: moveBegin(v, long(v.period.firstPos) - 1); break;
        case KEY_RIGHT: moveBegin(v, long(v.period.firstPos) + 1); break;
        case KEY_PAGE_UP: moveBegin(v, long(v.period.firstPos) - 23); break;
        case KEY_PAGE_DOWN: moveBegin(v, long(v.period.firstPos) + 23); break;
        default:
            if (refusesKey(REFUSE_ALT_LETTERS, key)) s.beep();
            break;
        }
    }
    closeDialog(hb, v.box);
    return v.period;
}
