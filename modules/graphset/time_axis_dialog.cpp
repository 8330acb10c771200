// Time axis settings: the date level, the time axis's tick marks, the graph period (its
// length and begin date on a slider over the calendar) and "Use current date".
#include "graphset/graphset_dialogs.h"

namespace {

constexpr int WIDTH = 61, HEIGHTS = 18;
constexpr int LEVEL_COLUMN = 1, LEVEL_GROUP_WIDTH = 16, LEVEL_ITEM_WIDTH = 9;
constexpr int MAJOR_COLUMN = 19, MINOR_COLUMN = 40, TICK_GROUP_WIDTH = 19, TICK_ITEM_WIDTH = 9;
constexpr int PERIOD_COLUMN = 1, PERIOD_GROUP_WIDTH = 58, TEXT_COLUMN = 3, VALUE_COLUMN = 14;
constexpr int SLIDER_END_COLUMN = 42, DATE_COLUMN = 44, DATE_WIDTH = 14, CURRENT_COLUMN = 30, CURRENT_ITEM_WIDTH = 16;
constexpr int LENGTH_DIGITS = 4, MIN_LENGTH = 2, MAX_LENGTH = 9999, SLIDER_PAGE = 5;
const char* const LEVEL_ITEMS[5] = {"Automatic", "Day", "Week", "Month", "Year"};
const char* const TICK_ITEMS[4] = {"Invisible", "Inside", "Outside", "Cross"};
const char* const CURRENT_ITEM[1] = {"Use current date"};

struct TimeValues {
    int level, major, minor;
    int begin;   // calendar position of the begin date
    int length;
    bool current;
};

struct TimeView {
    HostBlock* hb;
    DialogBox box;
    TimeValues values;
    int groupsY, periodY;
    DialogButton buttons[SETTINGS_BUTTON_COUNT];
};
// The dialog whose slider is moving: the scroll bar's move routine has no other way to it.
TimeView* movingView = nullptr;

int calendarCount(const HostBlock* hb) { return hb->calendarLength; }

int positionOf(const HostBlock* hb, PackedDate date) {
    const PackedDate* p = hb->services.calendar_position(date);
    if (!p || p < hb->calendar || p >= hb->calendar + hb->calendarLength) return 0;
    return int(p - hb->calendar);
}

int lengthRow(const TimeView& v) { return v.periodY + v.box.lineHeight; }
int beginRow(const TimeView& v) { return lengthRow(v) + v.box.rowHeight; }
int endRow(const TimeView& v) { return beginRow(v) + v.box.rowHeight; }
int maxLength(const TimeView& v) {
    int left = calendarCount(v.hb) - v.values.begin;
    return left < MAX_LENGTH ? left : MAX_LENGTH;
}
int sliderRange(const TimeView& v) { return calendarCount(v.hb) - v.values.length + SLIDER_PAGE; }

FieldRect lengthRect(const TimeView& v) { return fieldRectOf(v.hb, dialogX(v.box, VALUE_COLUMN), lengthRow(v), LENGTH_DIGITS + 1); }

void drawDate(TimeView& v, int y, int position) {
    HostBlock* hb = v.hb;
    char text[64] = "";
    if (position >= 0 && position < calendarCount(hb)) {
        DateFormatPair general = configDateFormat(hb->config, DATE_FORMAT_GENERAL);
        hb->services.format_date(hb->calendar[position], &general, text);
    }
    clearDialogText(hb, v.box, DATE_COLUMN, y, DATE_WIDTH);
    dialogText(hb, v.box, DATE_COLUMN, y, text);
}

void drawDates(TimeView& v) {
    drawDate(v, beginRow(v), v.values.begin);
    drawDate(v, endRow(v), v.values.begin + v.values.length - 1);
}

void drawSlider(TimeView& v) {
    v.hb->services.draw_scroll_bar(dialogX(v.box, VALUE_COLUMN), beginRow(v) + 2, dialogX(v.box, SLIDER_END_COLUMN), sliderRange(v),
                                   SLIDER_PAGE, v.values.begin, SCROLL_BAR_HORIZONTAL);
}

void sliderMoved(int position) {
    if (!movingView) return;
    movingView->values.begin = position;
    drawDates(*movingView);
}

void drawPeriod(TimeView& v) {
    const HostServices& s = v.hb->services;
    FieldRect r = lengthRect(v);
    s.number_field(r.x1, r.y1, r.x2, r.y2, LENGTH_DIGITS, v.values.length, 0);
    drawSlider(v);
    drawDates(v);
    s.draw_choice_group(dialogX(v.box, CURRENT_COLUMN), lengthRow(v), CHOICE_CHECK, v.values.current ? 1 : 0,
                        CURRENT_ITEM_WIDTH, 1, CURRENT_ITEM);
}

void drawAll(TimeView& v) {
    HostBlock* hb = v.hb;
    const HostServices& s = hb->services;
    const DialogBox& b = v.box;
    int items = v.groupsY + b.lineHeight;
    s.draw_group_box(dialogX(b, LEVEL_COLUMN), v.groupsY, LEVEL_GROUP_WIDTH, 6, "Date level");
    s.draw_group_box(dialogX(b, MAJOR_COLUMN), v.groupsY, TICK_GROUP_WIDTH, 6, "Major tickmarks");
    s.draw_group_box(dialogX(b, MINOR_COLUMN), v.groupsY, TICK_GROUP_WIDTH, 6, "Minor tickmarks");
    s.draw_choice_group(dialogX(b, LEVEL_COLUMN + 1), items, CHOICE_RADIO, v.values.level, LEVEL_ITEM_WIDTH, 5, LEVEL_ITEMS);
    s.draw_choice_group(dialogX(b, MAJOR_COLUMN + 1), items, CHOICE_RADIO, v.values.major, TICK_ITEM_WIDTH, 4, TICK_ITEMS);
    s.draw_choice_group(dialogX(b, MINOR_COLUMN + 1), items, CHOICE_RADIO, v.values.minor, TICK_ITEM_WIDTH, 4, TICK_ITEMS);
    int periodLines = (endRow(v) + b.rowHeight - v.periodY + b.lineHeight - 1) / b.lineHeight;
    s.draw_group_box(dialogX(b, PERIOD_COLUMN), v.periodY, PERIOD_GROUP_WIDTH, periodLines, "Period");
    dialogText(hb, b, TEXT_COLUMN, lengthRow(v), "Length:");
    dialogText(hb, b, TEXT_COLUMN, beginRow(v), "Begindate:");
    dialogText(hb, b, TEXT_COLUMN, endRow(v), "Enddate  :");
    drawDialogButtons(hb, v.buttons, SETTINGS_BUTTON_COUNT);
    drawPeriod(v);
}

TimeValues valuesOf(const HostBlock* hb, const ObjectInfo& info) {
    GraphFlags f;
    decodeGraphFlags(info.displayFlags, info.graphFlags, &f);
    TimeValues v{};
    v.level = graphDateLevel(info);
    v.major = f.timeMajorTicks;
    v.minor = f.timeMinorTicks;
    v.current = f.useCurrentDate;
    v.begin = positionOf(hb, info.graphFirstDate);
    v.length = info.graphLength;
    return v;
}

// The period kept inside the calendar: at least 2 days, at most what is left after the begin.
void keepPeriodInCalendar(const HostBlock* hb, TimeValues* v) {
    int count = hb->calendarLength;
    if (v->length < MIN_LENGTH) v->length = MIN_LENGTH;
    if (v->length > MAX_LENGTH) v->length = MAX_LENGTH;
    if (v->length > count) v->length = count;
    if (v->begin > count - v->length) v->begin = count - v->length;
    if (v->begin < 0) v->begin = 0;
}

void storeValues(const HostBlock* hb, const TimeValues& v, ObjectInfo* info, bool withPeriod) {
    GraphFlags f;
    decodeGraphFlags(info->displayFlags, info->graphFlags, &f);
    f.timeMajorTicks = uint8_t(v.major);
    f.timeMinorTicks = uint8_t(v.minor);
    f.useCurrentDate = v.current;
    encodeGraphFlags(f, &info->displayFlags, &info->graphFlags);
    setGraphDateLevel(info, uint8_t(v.level));
    if (withPeriod) {
        info->graphFirstDate = hb->calendar[v.begin];
        info->graphLength = uint16_t(v.length);
    }
}

}  // namespace

void runTimeAxisDialog(GraphsetCall& c) {
    HostBlock* hb = c.hb;
    const HostServices& s = hb->services;
    if (hb->calendarLength < MIN_LENGTH || !hb->calendar) {
        s.beep();
        return;
    }
    TimeView v{};
    v.hb = hb;
    const TimeValues old = valuesOf(hb, c.object->info);
    v.values = old;
    keepPeriodInCalendar(hb, &v.values);
    uint8_t saved = beginDialogs(hb);
    v.box = openSettingsDialog(hb, WIDTH, HEIGHTS);
    const DialogBox& b = v.box;
    v.groupsY = b.top;
    v.periodY = v.groupsY + 6 * b.lineHeight + 4;
    placeSettingsButtons(v.box, v.buttons, SETTINGS_BUTTON_COUNT);
    drawAll(v);
    bool ok = false;
    for (;;) {
        DialogInput input = nextDialogInput(hb);
        if (input == INPUT_ENDED) break;
        if (input == INPUT_POINTER) {
            constexpr int P = CHOICE_EVENT_POINTER;
            int items = v.groupsY + b.lineHeight;
            if (s.choice_group_event(dialogX(b, LEVEL_COLUMN + 1), items, P, &v.values.level, CHOICE_RADIO, LEVEL_ITEM_WIDTH, 5,
                                     LEVEL_ITEMS) ||
                s.choice_group_event(dialogX(b, MAJOR_COLUMN + 1), items, P, &v.values.major, CHOICE_RADIO, TICK_ITEM_WIDTH, 4,
                                     TICK_ITEMS) ||
                s.choice_group_event(dialogX(b, MINOR_COLUMN + 1), items, P, &v.values.minor, CHOICE_RADIO, TICK_ITEM_WIDTH, 4,
                                     TICK_ITEMS))
                continue;
            int current = v.values.current ? 1 : 0;
            if (s.choice_group_event(dialogX(b, CURRENT_COLUMN), lengthRow(v), P, &current, CHOICE_CHECK, CURRENT_ITEM_WIDTH, 1,
                                     CURRENT_ITEM)) {
                v.values.current = current != 0;
                continue;
            }
            FieldRect r = lengthRect(v);
            if (pressIn(hb, input, r)) {
                s.number_edit(r.x1, r.y1, r.x2, r.y2, LENGTH_DIGITS, MIN_LENGTH, maxLength(v), &v.values.length, 0);
                keepPeriodInCalendar(hb, &v.values);
                drawPeriod(v);
                continue;
            }
            movingView = &v;
            int begin = v.values.begin;
            int moved = s.scroll_bar_event(dialogX(b, VALUE_COLUMN), beginRow(v) + 2, dialogX(b, SLIDER_END_COLUMN),
                                           sliderRange(v), SLIDER_PAGE, &begin, SCROLL_BAR_HORIZONTAL, sliderMoved);
            movingView = nullptr;
            if (moved || begin != v.values.begin) {
                v.values.begin = begin;
                keepPeriodInCalendar(hb, &v.values);
                drawDates(v);
                continue;
            }
        }
        SettingsStep step = settingsButtonStep(hb, v.box, v.buttons, input, [&](ObjectInfo* d) { storeValues(hb, v.values, d, true); });
        if (step == SETTINGS_GO_ON) continue;
        ok = step == SETTINGS_ENDED_OK;
        break;
    }
    closeDialog(hb, v.box);
    endDialogs(hb, saved);
    if (!ok) return;
    const TimeValues& now = v.values;
    bool periodChanged = now.begin != old.begin || now.length != old.length;
    if (!periodChanged && now.level == old.level && now.major == old.major && now.minor == old.minor && now.current == old.current)
        return;
    storeValues(hb, now, &c.object->info, periodChanged);
    if (periodChanged && c.view) {
        GraphView& view = *c.view;
        view.firstDay = view.seenBeginDate = c.object->info.graphFirstDate;
        view.daysShown = view.seenLength = c.object->info.graphLength;
        view.zoomMark1 = view.zoomMark2 = -1;
    }
    settingsApplied(c);
}
