// Momentum: the change of the graph's object over the days the window shows.
#include <cstring>

#include "graphset/graphset_dialogs.h"

namespace {

constexpr int WIDTH = 48, HEIGHTS = 6;
constexpr int NAME_COLUMN = 2, FIRST_COLUMN = 14, LAST_COLUMN = 24, CHANGE_COLUMN = 34;
constexpr char ARROW_UP = 0x18, ARROW_DOWN = 0x19;

// The general date format without its weekday, with the day, the month and the year in two
// digits each, in its order and with its separator.
DateFormatPair columnDateFormat(const HostBlock* hb) {
    DateFormatPair f = configDateFormat(hb->config, DATE_FORMAT_GENERAL);
    f.word0 = uint16_t((f.word0 & ~0x1FFu) | DATE_WEEKDAY_NONE | (DATE_DAY_TWO_DIGITS << 2) | (DATE_MONTH_TWO_DIGITS << 4) |
                       (DATE_YEAR_TWO_DIGITS << 7));
    return f;
}

// The object's price at a calendar position, empty outside its loaded days.
Price priceAt(const ObjectRecord* o, int position) {
    int index = position - int(o->firstPos);
    if (!o->prices || index < 0 || index >= int(o->dayCount)) return PRICE_EMPTY;
    return o->prices[index];
}

void priceText(const HostBlock* hb, const ObjectRecord* o, Price p, char* out) {
    if (p == PRICE_NT) std::strcpy(out, "N/T");
    else if (p == PRICE_NA) std::strcpy(out, "N/A");
    else if (p == PRICE_EMPTY) std::strcpy(out, "-");
    else hb->services.format_price(p, o->info.precisionBits, o->info.decimalsShown, out);
}

}  // namespace

void runMomentumWindow(GraphsetCall& c) {
    HostBlock* hb = c.hb;
    const HostServices& s = hb->services;
    const ObjectRecord* o = c.object;
    if (!c.view || !hb->calendar || hb->calendarLength == 0) {
        s.beep();
        return;
    }
    const PackedDate* at = s.calendar_position(c.view->firstDay);
    int first = at && at >= hb->calendar && at < hb->calendar + hb->calendarLength ? int(at - hb->calendar) : 0;
    int days = c.view->daysShown ? c.view->daysShown : 1;
    int last = first + days - 1;
    if (last >= int(hb->calendarLength)) last = int(hb->calendarLength) - 1;
    Price p0 = priceAt(o, first), p1 = priceAt(o, last);

    char firstText[PRICE_TEXT_SIZE + 4], lastText[PRICE_TEXT_SIZE + 4], change[PRICE_TEXT_SIZE + 8];
    priceText(hb, o, p0, firstText);
    priceText(hb, o, p1, lastText);
    int colour = COLOR_BLACK;
    if (isPriceMarker(p0) || isPriceMarker(p1) || p0 == 0) {
        // No change without two prices, nor in percent of a price of 0.
        std::strcpy(change, "N/A");
    } else {
        uint32_t percent = s.percent_change(p0, p1, o->info.precisionBits);
        if (isPriceMarker(percent)) {
            std::strcpy(change, "N/A");
        } else {
            s.format_price(percent, 8, 2, change);
            s.strcat(change, "%");
            char arrow[3] = {' ', 0, 0};
            if (p1 > p0) arrow[1] = ARROW_UP, colour = COLOR_GREEN;
            if (p1 < p0) arrow[1] = ARROW_DOWN, colour = COLOR_LIGHT_RED;
            if (arrow[1]) s.strcat(change, arrow);
        }
    }

    DateFormatPair format = columnDateFormat(hb);
    char firstDate[32] = "", lastDate[32] = "";
    s.format_date(hb->calendar[first], &format, firstDate);
    s.format_date(hb->calendar[last], &format, lastDate);

    uint8_t saved = beginDialogs(hb);
    DialogBox box = openSettingsDialog(hb, WIDTH, HEIGHTS);
    int titleY = box.top, rowY = box.top + box.lineHeight + 4;
    dialogText(hb, box, NAME_COLUMN, titleY, "Object     ");
    dialogText(hb, box, FIRST_COLUMN, titleY, firstDate);
    dialogText(hb, box, LAST_COLUMN, titleY, lastDate);
    dialogText(hb, box, CHANGE_COLUMN, titleY, "Change");
    s.hide_mouse(POINTER_HIDE);
    s.set_color(COLOR_DIALOG_INK);
    int lineY = titleY + box.lineHeight + 1;
    s.draw_line(dialogX(box, NAME_COLUMN), lineY, dialogX(box, WIDTH - 2), lineY);
    s.set_color(colour);
    s.draw_text(dialogX(box, NAME_COLUMN), rowY + 2, o->name);
    s.draw_text(dialogX(box, FIRST_COLUMN), rowY + 2, firstText);
    s.draw_text(dialogX(box, LAST_COLUMN), rowY + 2, lastText);
    s.draw_text(dialogX(box, CHANGE_COLUMN), rowY + 2, change);
    s.set_color(COLOR_DIALOG_INK);
    s.hide_mouse(POINTER_SHOW);
    DialogButton ok[1] = {dialogButton(box, (WIDTH - 8) / 2, settingsButtonsY(box), 8, "&Ok",
                                       BUTTON_DEFAULT | BUTTON_ENTER | BUTTON_ESC)};
    drawDialogButtons(hb, ok, 1);
    for (;;) {
        DialogInput input = nextDialogInput(hb);
        if (input == INPUT_ENDED) break;
        if (dialogButtonHit(hb, ok, 1) == 0) break;
        refuseInput(hb, box, input, REFUSE_EVERY_KEY);
    }
    closeDialog(hb, box);
    endDialogs(hb, saved);
}
