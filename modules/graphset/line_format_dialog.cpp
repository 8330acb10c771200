// Line format: colour, labels, plot mark and line style of each line on the working copy,
// and the automatic data labels of the graph.
#include <cstring>

#include "graphset/graphset_dialogs.h"
#include "graphset/settings_samples.h"

namespace {

constexpr int WIDTH = 62, HEIGHTS = 15;
constexpr int LINE_COLUMN = 1, LINE_GROUP_WIDTH = 7, LINE_ITEM_WIDTH = 2;
constexpr int COLOUR_COLUMN = 9, COLOUR_GROUP_WIDTH = 15, COLOUR_ITEM_WIDTH = 10;
constexpr int MARK_COLUMN = 25, MARK_GROUP_WIDTH = 10, MARK_ITEM_WIDTH = 5;
constexpr int STYLE_COLUMN = 36, STYLE_GROUP_WIDTH = 13, STYLE_ITEM_WIDTH = 8;
constexpr int LABELS_COLUMN = 50, LABELS_GROUP_WIDTH = 11, LABELS_ITEM_WIDTH = 5;
constexpr int AUTO_COLUMN = 2, AUTO_ITEM_WIDTH = 17, FORMULA_COLUMN = 25, FORMULA_WIDTH = 36;
const char* const LINE_ITEMS[GRAPH_LINES] = {"&1", "&2", "&3", "&4", "&5", "&6", "&7", "&8"};
const char* const MARK_ITEMS[PLOT_MARK_SHAPES + 1] = {"Off", "", "", "", "", "", "", "", ""};
const char* const LABEL_ITEMS[2] = {"Data", "Date"};
const char* const AUTO_ITEM[1] = {"Auto data labels"};

struct FormatView {
    GraphsetCall* c;
    DialogBox box;
    int selected;  // the line shown, 0-7
    bool autoLabels;
    DialogButton buttons[SETTINGS_BUTTON_COUNT];
};

int groupTop(const FormatView& v) { return v.box.top; }
int itemsY(const FormatView& v) { return v.box.top + v.box.lineHeight; }
int autoY(const FormatView& v) { return v.box.top + 11 * v.box.lineHeight + 4; }
int x(const FormatView& v, int column) { return dialogX(v.box, column) + v.box.charWidth; }

int labelBits(const GraphLine& l) { return (l.dataLabels ? 1 : 0) | (l.dateLabels ? 2 : 0); }

// The groups' values for the selected line; the formula of the line beside the auto labels.
void drawValues(FormatView& v) {
    HostBlock* hb = v.c->hb;
    const HostServices& s = hb->services;
    const GraphLine& l = v.c->lines[v.selected];
    int y = itemsY(v);
    s.draw_choice_group(x(v, LINE_COLUMN), y, CHOICE_RADIO, v.selected, LINE_ITEM_WIDTH, GRAPH_LINES, LINE_ITEMS);
    s.draw_choice_group(x(v, COLOUR_COLUMN), y, CHOICE_RADIO, l.colour, COLOUR_ITEM_WIDTH, 8, BLANK_ITEMS);
    drawColourNames(hb, x(v, COLOUR_COLUMN), y);
    s.draw_choice_group(x(v, MARK_COLUMN), y, CHOICE_RADIO, l.plotmark, MARK_ITEM_WIDTH, PLOT_MARK_SHAPES + 1, MARK_ITEMS);
    drawPlotMarkSamples(hb, x(v, MARK_COLUMN), y);
    s.draw_choice_group(x(v, STYLE_COLUMN), y, CHOICE_RADIO, l.lineStyle, STYLE_ITEM_WIDTH, LINE_STYLE_SAMPLES, BLANK_ITEMS);
    drawLineStyleSamples(hb, x(v, STYLE_COLUMN), y, STYLE_ITEM_WIDTH, LINE_STYLE_SAMPLES);
    s.draw_choice_group(x(v, LABELS_COLUMN), y, CHOICE_CHECK, labelBits(l), LABELS_ITEM_WIDTH, 2, LABEL_ITEMS);
    s.draw_choice_group(dialogX(v.box, AUTO_COLUMN), autoY(v), CHOICE_CHECK, v.autoLabels ? 1 : 0, AUTO_ITEM_WIDTH, 1,
                        AUTO_ITEM);
    // The selected line's formula, or "none" for a line without one.
    char shown[FORMULA_WIDTH + 1];
    s.fit_text(l.formula[0] ? l.formula : "none", FIT_CUT_END, FORMULA_WIDTH, shown);
    clearDialogText(hb, v.box, FORMULA_COLUMN, autoY(v), FORMULA_WIDTH);
    dialogText(hb, v.box, FORMULA_COLUMN, autoY(v), shown);
}

void drawAll(FormatView& v) {
    HostBlock* hb = v.c->hb;
    const HostServices& s = hb->services;
    const DialogBox& b = v.box;
    int y = groupTop(v);
    s.draw_group_box(dialogX(b, LINE_COLUMN), y, LINE_GROUP_WIDTH, 11, "Line");
    s.draw_group_box(dialogX(b, COLOUR_COLUMN), y, COLOUR_GROUP_WIDTH, 11, "Line color");
    s.draw_group_box(dialogX(b, MARK_COLUMN), y, MARK_GROUP_WIDTH, 11, "Plotmarks");
    s.draw_group_box(dialogX(b, STYLE_COLUMN), y, STYLE_GROUP_WIDTH, 7, "Line style");
    s.draw_group_box(dialogX(b, LABELS_COLUMN), y, LABELS_GROUP_WIDTH, 4, "Labels");
    drawDialogButtons(hb, v.buttons, SETTINGS_BUTTON_COUNT);
    drawValues(v);
}

// A press on one of the groups: the selected line's field changed. True when one took it.
bool groupEvent(FormatView& v) {
    HostBlock* hb = v.c->hb;
    const HostServices& s = hb->services;
    GraphLine& l = v.c->lines[v.selected];
    int y = itemsY(v), value;
    constexpr int P = CHOICE_EVENT_POINTER;
    value = v.selected;
    if (s.choice_group_event(x(v, LINE_COLUMN), y, P, &value, CHOICE_RADIO, LINE_ITEM_WIDTH, GRAPH_LINES, LINE_ITEMS)) {
        v.selected = value;
        return true;
    }
    value = l.colour;
    if (s.choice_group_event(x(v, COLOUR_COLUMN), y, P, &value, CHOICE_RADIO, COLOUR_ITEM_WIDTH, 8, BLANK_ITEMS)) {
        l.colour = uint8_t(value);
        return true;
    }
    value = l.plotmark;
    if (s.choice_group_event(x(v, MARK_COLUMN), y, P, &value, CHOICE_RADIO, MARK_ITEM_WIDTH, PLOT_MARK_SHAPES + 1, MARK_ITEMS)) {
        l.plotmark = uint8_t(value);
        return true;
    }
    value = l.lineStyle;
    if (s.choice_group_event(x(v, STYLE_COLUMN), y, P, &value, CHOICE_RADIO, STYLE_ITEM_WIDTH, LINE_STYLE_SAMPLES, BLANK_ITEMS)) {
        l.lineStyle = uint8_t(value);
        return true;
    }
    value = labelBits(l);
    if (s.choice_group_event(x(v, LABELS_COLUMN), y, P, &value, CHOICE_CHECK, LABELS_ITEM_WIDTH, 2, LABEL_ITEMS)) {
        l.dataLabels = (value & 1) != 0;
        l.dateLabels = (value & 2) != 0;
        return true;
    }
    value = v.autoLabels ? 1 : 0;
    if (s.choice_group_event(dialogX(v.box, AUTO_COLUMN), autoY(v), P, &value, CHOICE_CHECK, AUTO_ITEM_WIDTH, 1, AUTO_ITEM)) {
        v.autoLabels = (value & 1) != 0;
        return true;
    }
    return false;
}

bool differsFromObject(const FormatView& v) {
    const GraphsetCall& c = *v.c;
    GraphFlags flags;
    decodeGraphFlags(c.object->info.displayFlags, c.object->info.graphFlags, &flags);
    if (flags.autoDataLabels != v.autoLabels) return true;
    for (int i = 0; i < GRAPH_LINES; i++) {
        GraphLine old;
        decodeGraphLine(c.object->info, i, &old);
        const GraphLine& now = c.lines[i];
        if (old.dataLabels != now.dataLabels || old.dateLabels != now.dateLabels || old.plotmark != now.plotmark ||
            old.lineStyle != now.lineStyle || old.colour != now.colour)
            return true;
    }
    return false;
}

// The eight working records whole and the automatic labels flag into the info.
void storeFormats(const FormatView& v, ObjectInfo* info) {
    for (int i = 0; i < GRAPH_LINES; i++) encodeGraphLine(v.c->lines[i], info, i);
    GraphFlags flags;
    decodeGraphFlags(info->displayFlags, info->graphFlags, &flags);
    flags.autoDataLabels = v.autoLabels;
    encodeGraphFlags(flags, &info->displayFlags, &info->graphFlags);
}

}  // namespace

void runLineFormatDialog(GraphsetCall& c) {
    HostBlock* hb = c.hb;
    FormatView v{};
    v.c = &c;
    GraphFlags flags;
    decodeGraphFlags(c.object->info.displayFlags, c.object->info.graphFlags, &flags);
    v.autoLabels = flags.autoDataLabels;
    uint8_t saved = beginDialogs(hb);
    v.box = openSettingsDialog(hb, WIDTH, HEIGHTS);
    placeSettingsButtons(v.box, v.buttons, SETTINGS_BUTTON_COUNT);
    drawAll(v);
    bool ok = false;
    for (;;) {
        DialogInput input = nextDialogInput(hb);
        if (input == INPUT_ENDED) break;
        if (input == INPUT_KEY) {
            int line = takeAltDigit(hb, GRAPH_LINES);
            if (line) {
                v.selected = line - 1;
                drawValues(v);
                continue;
            }
        }
        if (input == INPUT_POINTER && groupEvent(v)) {
            drawValues(v);
            continue;
        }
        SettingsStep step = settingsButtonStep(hb, v.box, v.buttons, input, [&](ObjectInfo* d) { storeFormats(v, d); });
        if (step == SETTINGS_GO_ON) continue;
        ok = step == SETTINGS_ENDED_OK;
        break;
    }
    closeDialog(hb, v.box);
    endDialogs(hb, saved);
    if (ok && differsFromObject(v)) {
        storeFormats(v, &c.object->info);
        settingsApplied(c);
    }
}
