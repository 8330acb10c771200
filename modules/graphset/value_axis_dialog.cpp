// Value axis: the tick marks of the value axes, the label widths of both sides and the scale
// label of each pane.
#include <cstring>

#include "graphset/graphset_dialogs.h"

namespace {

constexpr int WIDTH = 42, HEIGHTS = 20;
constexpr int TICK_ITEM_WIDTH = 8, TICK_GROUP_WIDTH = 19, MAJOR_COLUMN = 1, MINOR_COLUMN = 22;
constexpr int WIDTHS_COLUMN = 1, WIDTHS_GROUP_WIDTH = 40, LEFT_FIELD_COLUMN = 13, RIGHT_FIELD_COLUMN = 31;
constexpr int PANE_COLUMN = 1, PANE_GROUP_WIDTH = 8, PANE_ITEM_WIDTH = 2;
constexpr int LABEL_COLUMN = 10, LABEL_GROUP_WIDTH = 31, PLACE_ITEM_WIDTH = 6;
constexpr int UNIT_TEXT_COLUMN = 22, UNIT_FIELD_COLUMN = 28, DECIMALS_TEXT_COLUMN = 12, DECIMALS_FIELD_COLUMN = 32;
constexpr int MIN_LABEL_WIDTH = 1, MAX_LABEL_WIDTH = 16, MAX_DECIMALS = 6;
const char* const TICK_ITEMS[4] = {"Invisible", "Inside", "Outside", "Cross"};
const char* const PANE_ITEMS[GRAPH_MAX_PANES] = {"&1", "&2", "&3", "&4"};
const char* const PLACE_ITEMS[2] = {"Prefix", "Suffix"};

struct AxisValues {
    int major, minor;
    int left, right;
    ScaleLabel labels[GRAPH_MAX_PANES];
};

AxisValues valuesOf(const ObjectInfo& info) {
    GraphFlags f;
    decodeGraphFlags(info.displayFlags, info.graphFlags, &f);
    AxisValues v{};
    v.major = f.valueMajorTicks;
    v.minor = f.valueMinorTicks;
    v.left = info.leftLabelWidth;
    v.right = info.rightLabelWidth;
    for (int p = 0; p < GRAPH_MAX_PANES; p++) decodeScaleLabel(info, p, &v.labels[p]);
    return v;
}

bool sameValues(const AxisValues& a, const AxisValues& b) {
    if (a.major != b.major || a.minor != b.minor || a.left != b.left || a.right != b.right) return false;
    for (int p = 0; p < GRAPH_MAX_PANES; p++)
        if (std::strcmp(a.labels[p].unit, b.labels[p].unit) != 0 || a.labels[p].unitAfter != b.labels[p].unitAfter ||
            a.labels[p].decimals != b.labels[p].decimals)
            return false;
    return true;
}

void storeValues(const AxisValues& v, ObjectInfo* info) {
    GraphFlags f;
    decodeGraphFlags(info->displayFlags, info->graphFlags, &f);
    f.valueMajorTicks = uint8_t(v.major);
    f.valueMinorTicks = uint8_t(v.minor);
    encodeGraphFlags(f, &info->displayFlags, &info->graphFlags);
    info->leftLabelWidth = uint8_t(v.left);
    info->rightLabelWidth = uint8_t(v.right);
    for (int p = 0; p < GRAPH_MAX_PANES; p++) encodeScaleLabel(v.labels[p], info, p);
}

struct AxisView {
    HostBlock* hb;
    DialogBox box;
    AxisValues values;
    int pane;
    int tickY, widthsY, paneY;
    DialogButton buttons[SETTINGS_BUTTON_COUNT];
};

struct NumberPlace {
    int x, y, digits, minimum, maximum;
    int* value;
};
NumberPlace leftWidth(AxisView& v) {
    return {dialogX(v.box, LEFT_FIELD_COLUMN), v.widthsY, 2, MIN_LABEL_WIDTH, MAX_LABEL_WIDTH, &v.values.left};
}
NumberPlace rightWidth(AxisView& v) {
    return {dialogX(v.box, RIGHT_FIELD_COLUMN), v.widthsY, 2, MIN_LABEL_WIDTH, MAX_LABEL_WIDTH, &v.values.right};
}
int decimalsY(const AxisView& v) { return v.paneY + 3 * v.box.lineHeight; }
int unitY(const AxisView& v) { return v.paneY + v.box.lineHeight; }

FieldRect numberRect(AxisView& v, const NumberPlace& n) { return fieldRectOf(v.hb, n.x, n.y, n.digits + 1); }
void drawNumber(AxisView& v, const NumberPlace& n, int value) {
    FieldRect r = numberRect(v, n);
    v.hb->services.number_field(r.x1, r.y1, r.x2, r.y2, n.digits, value, 0);
}
// A number field edited after a press on it; true when the press was there.
bool numberEvent(AxisView& v, const NumberPlace& n) {
    FieldRect r = numberRect(v, n);
    if (!pressIn(v.hb, INPUT_POINTER, r)) return false;
    v.hb->services.number_edit(r.x1, r.y1, r.x2, r.y2, n.digits, n.minimum, n.maximum, n.value, 0);
    drawNumber(v, n, *n.value);
    return true;
}

void drawLabel(AxisView& v) {
    const HostServices& s = v.hb->services;
    ScaleLabel& l = v.values.labels[v.pane];
    s.draw_choice_group(dialogX(v.box, PANE_COLUMN + 1), v.paneY + v.box.lineHeight, CHOICE_RADIO, v.pane, PANE_ITEM_WIDTH,
                        GRAPH_MAX_PANES, PANE_ITEMS);
    s.draw_choice_group(dialogX(v.box, LABEL_COLUMN + 1), unitY(v), CHOICE_RADIO, l.unitAfter ? 1 : 0, PLACE_ITEM_WIDTH, 2,
                        PLACE_ITEMS);
    s.text_field(dialogX(v.box, UNIT_FIELD_COLUMN), unitY(v), SCALE_UNIT_MAX_CHARS, l.unit);
    int decimals = l.decimals;
    NumberPlace d{dialogX(v.box, DECIMALS_FIELD_COLUMN), decimalsY(v), 1, 0, MAX_DECIMALS, nullptr};
    drawNumber(v, d, decimals);
}

void drawAll(AxisView& v) {
    HostBlock* hb = v.hb;
    const HostServices& s = hb->services;
    const DialogBox& b = v.box;
    s.draw_group_box(dialogX(b, MAJOR_COLUMN), v.tickY, TICK_GROUP_WIDTH, 5, "Major tickmarks");
    s.draw_group_box(dialogX(b, MINOR_COLUMN), v.tickY, TICK_GROUP_WIDTH, 5, "Minor tickmarks");
    s.draw_choice_group(dialogX(b, MAJOR_COLUMN + 1), v.tickY + b.lineHeight, CHOICE_RADIO, v.values.major, TICK_ITEM_WIDTH, 4,
                        TICK_ITEMS);
    s.draw_choice_group(dialogX(b, MINOR_COLUMN + 1), v.tickY + b.lineHeight, CHOICE_RADIO, v.values.minor, TICK_ITEM_WIDTH, 4,
                        TICK_ITEMS);
    s.draw_group_box(dialogX(b, WIDTHS_COLUMN), v.widthsY - b.lineHeight, WIDTHS_GROUP_WIDTH, 3, "Axis label width");
    dialogText(hb, b, WIDTHS_COLUMN + 2, v.widthsY, "Left axis:       Right axis:");
    drawNumber(v, leftWidth(v), v.values.left);
    drawNumber(v, rightWidth(v), v.values.right);
    s.draw_group_box(dialogX(b, PANE_COLUMN), v.paneY, PANE_GROUP_WIDTH, 5, "Pane");
    s.draw_group_box(dialogX(b, LABEL_COLUMN), v.paneY, LABEL_GROUP_WIDTH, 5, "Label");
    dialogText(hb, b, UNIT_TEXT_COLUMN, unitY(v), "Unit:");
    dialogText(hb, b, DECIMALS_TEXT_COLUMN, decimalsY(v), "Number of decimals:");
    drawDialogButtons(hb, v.buttons, SETTINGS_BUTTON_COUNT);
    drawLabel(v);
}

}  // namespace

void runValueAxisDialog(GraphsetCall& c) {
    HostBlock* hb = c.hb;
    const HostServices& s = hb->services;
    AxisView v{};
    v.hb = hb;
    v.values = valuesOf(c.object->info);
    const AxisValues old = v.values;
    uint8_t saved = beginDialogs(hb);
    v.box = openSettingsDialog(hb, WIDTH, HEIGHTS);
    const DialogBox& b = v.box;
    v.tickY = b.top;
    v.widthsY = v.tickY + 6 * b.lineHeight;
    v.paneY = v.widthsY + 2 * b.lineHeight + 4;
    placeSettingsButtons(v.box, v.buttons, SETTINGS_BUTTON_COUNT);
    drawAll(v);
    bool editingUnit = false, ok = false;
    for (;;) {
        bool edited = false;
        if (editingUnit) {
            s.edit_line(dialogX(b, UNIT_FIELD_COLUMN), unitY(v), SCALE_UNIT_MAX_CHARS, SCALE_UNIT_MAX_CHARS, 1, 0,
                        v.values.labels[v.pane].unit);
            edited = true;
            editingUnit = false;
            drawLabel(v);
        }
        DialogInput input = nextDialogInput(hb, edited);
        if (input == INPUT_ENDED) break;
        if (input == INPUT_KEY) {
            int pane = takeAltDigit(hb, GRAPH_MAX_PANES);
            if (pane) {
                v.pane = pane - 1;
                drawLabel(v);
                continue;
            }
        }
        if (input == INPUT_POINTER) {
            constexpr int P = CHOICE_EVENT_POINTER;
            ScaleLabel& l = v.values.labels[v.pane];
            int place = l.unitAfter ? 1 : 0, decimals = l.decimals;
            NumberPlace d{dialogX(b, DECIMALS_FIELD_COLUMN), decimalsY(v), 1, 0, MAX_DECIMALS, &decimals};
            if (s.choice_group_event(dialogX(b, MAJOR_COLUMN + 1), v.tickY + b.lineHeight, P, &v.values.major, CHOICE_RADIO,
                                     TICK_ITEM_WIDTH, 4, TICK_ITEMS) ||
                s.choice_group_event(dialogX(b, MINOR_COLUMN + 1), v.tickY + b.lineHeight, P, &v.values.minor, CHOICE_RADIO,
                                     TICK_ITEM_WIDTH, 4, TICK_ITEMS) ||
                numberEvent(v, leftWidth(v)) || numberEvent(v, rightWidth(v)))
                continue;
            if (s.choice_group_event(dialogX(b, PANE_COLUMN + 1), v.paneY + b.lineHeight, P, &v.pane, CHOICE_RADIO,
                                     PANE_ITEM_WIDTH, GRAPH_MAX_PANES, PANE_ITEMS)) {
                drawLabel(v);
                continue;
            }
            if (s.choice_group_event(dialogX(b, LABEL_COLUMN + 1), unitY(v), P, &place, CHOICE_RADIO, PLACE_ITEM_WIDTH, 2,
                                     PLACE_ITEMS)) {
                l.unitAfter = place != 0;
                continue;
            }
            if (numberEvent(v, d)) {
                l.decimals = uint8_t(decimals);
                continue;
            }
            if (pressIn(hb, input, fieldRectOf(hb, dialogX(b, UNIT_FIELD_COLUMN), unitY(v), SCALE_UNIT_MAX_CHARS))) {
                editingUnit = true;
                continue;
            }
        }
        SettingsStep step = settingsButtonStep(hb, v.box, v.buttons, input, [&](ObjectInfo* d) { storeValues(v.values, d); });
        if (step == SETTINGS_GO_ON) continue;
        ok = step == SETTINGS_ENDED_OK;
        break;
    }
    closeDialog(hb, v.box);
    endDialogs(hb, saved);
    if (ok && !sameValues(v.values, old)) {
        storeValues(v.values, &c.object->info);
        settingsApplied(c);
    }
}
