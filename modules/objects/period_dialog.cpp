#include "objects/period_dialog.h"

#include "objects/dialog_kit.h"
#include "module/key_codes.h"

namespace {

constexpr int WIDTH = 36, HEIGHT = 9;
constexpr int FIELD_COLUMN = 12, LENGTH_DIGITS = 5;
constexpr int BAR_COLUMN = 2, BAR_END_COLUMN = 33;
constexpr int LINE_LENGTH = 1, LINE_BEGIN = 3, LINE_BAR = 4, LINE_END = 5, LINE_BUTTONS = 7;
constexpr int DATE_WIDTH = 22;
constexpr const char* TEXT_CONTINUE = "&Continue";
constexpr const char* TEXT_USE_AS_DEFAULT = "&Use as default";

struct PeriodView {
    HostBlock* hb;
    DialogBox box;
    NewPeriod period;
};

void drawDates(PeriodView& v) {
    const HostServices& s = v.hb->services;
    DateFormatPair format = configDateFormat(v.hb->config, DATE_FORMAT_GENERAL);
    char text[64];
    clearDialogLine(v.hb, v.box, FIELD_COLUMN, LINE_BEGIN, DATE_WIDTH);
    dialogText(v.hb, v.box, FIELD_COLUMN, LINE_BEGIN, s.format_date(v.hb->calendar[v.period.firstPos], &format, text));
    CalendarPos last = v.period.firstPos + v.period.length - 1;
    clearDialogLine(v.hb, v.box, FIELD_COLUMN, LINE_END, DATE_WIDTH);
    dialogText(v.hb, v.box, FIELD_COLUMN, LINE_END, s.format_date(v.hb->calendar[last], &format, text));
}

void drawBar(PeriodView& v) {
    v.hb->services.draw_scroll_bar(dialogX(v.box, BAR_COLUMN), dialogY(v.box, LINE_BAR), dialogX(v.box, BAR_END_COLUMN),
                                   v.hb->calendarLength, 1, v.period.firstPos, 0);
}

void drawLength(PeriodView& v) {
    const DialogBox& b = v.box;
    v.hb->services.number_field(dialogX(b, FIELD_COLUMN), dialogY(b, LINE_LENGTH), dialogX(b, FIELD_COLUMN + 6) - 1,
                                dialogY(b, LINE_LENGTH + 1) - 1, LENGTH_DIGITS, v.period.length, 0);
}

void drawAll(PeriodView& v) {
    const HostServices& s = v.hb->services;
    dialogText(v.hb, v.box, 2, LINE_LENGTH, "Length:");
    dialogText(v.hb, v.box, 2, LINE_BEGIN, "Begindate:");
    dialogText(v.hb, v.box, 2, LINE_END, "Enddate  :");
    drawLength(v);
    drawDates(v);
    drawBar(v);
    s.draw_button(dialogX(v.box, 2), dialogY(v.box, LINE_BUTTONS), 12, 0, TEXT_CONTINUE, 1);
    s.draw_button(dialogX(v.box, 17), dialogY(v.box, LINE_BUTTONS), 17, 0, TEXT_USE_AS_DEFAULT, 0);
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

}  // namespace

NewPeriod runPeriodDialog(HostBlock* hb) {
    const HostServices& s = hb->services;
    const PackedDate* today = s.calendar_position(s.today());
    CalendarPos todayPos = today ? CalendarPos(today - hb->calendar) : 0;
    PeriodView v{hb, openDialog(hb, WIDTH, HEIGHT, "Period"),
                 proposedPeriod(todayPos, configNewObjectLength(hb->config), hb->calendarLength)};
    drawAll(v);
    const DialogBox& b = v.box;
    for (;;) {
        int length = v.period.length;
        int room = fitPeriodLength(v.period.firstPos, 0xFFFF, hb->calendarLength);
        if (s.number_edit(dialogX(b, FIELD_COLUMN), dialogY(b, LINE_LENGTH), dialogX(b, FIELD_COLUMN + 6) - 1,
                          dialogY(b, LINE_LENGTH + 1) - 1, LENGTH_DIGITS, 1, room, &length, 0)) {
            v.period.length = fitPeriodLength(v.period.firstPos, unsigned(length < 1 ? 1 : length), hb->calendarLength);
            drawLength(v);
            drawDates(v);
        }
        DialogInput input = nextDialogInput(hb);
        if (input == INPUT_ENDED) break;
        int position = v.period.firstPos;
        if (s.scroll_bar_event(dialogX(b, BAR_COLUMN), dialogY(b, LINE_BAR), dialogX(b, BAR_END_COLUMN),
                               hb->calendarLength, 1, &position, 0, nullptr))
            moveBegin(v, position);
        if (s.button_hit(dialogX(b, 2), dialogY(b, LINE_BUTTONS), 12, 0, TEXT_CONTINUE, 1, KEY_ENTER, altKey('C'),
                         KEY_ESC))
            break;
        if (s.button_hit(dialogX(b, 17), dialogY(b, LINE_BUTTONS), 17, 0, TEXT_USE_AS_DEFAULT, 0, altKey('U'), 0, 0)) {
            setConfigNewObjectLength(hb->config, v.period.length);
            hb->configChanged = 1;
        }
        int key = takeDialogKey(hb);
        switch (key) {
        case 0: break;
        case KEY_LEFT: moveBegin(v, long(v.period.firstPos) - 1); break;
        case KEY_RIGHT: moveBegin(v, long(v.period.firstPos) + 1); break;
        case KEY_PAGE_UP: moveBegin(v, long(v.period.firstPos) - 23); break;
        case KEY_PAGE_DOWN: moveBegin(v, long(v.period.firstPos) + 23); break;
        default:
            if (isAltLetterKey(key)) s.beep();
            break;
        }
    }
    closeDialog(hb, v.box);
    return v.period;
}
