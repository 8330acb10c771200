// Gridlines: the four grids, the box and the line styles of the major and minor grids.
#include "graphset/graphset_dialogs.h"
#include "graphset/settings_samples.h"

namespace {

constexpr int WIDTH = 56, HEIGHTS = 11;
constexpr int GRID_COLUMN = 1, GRID_GROUP_WIDTH = 20, GRID_ITEM_WIDTH = 15;
constexpr int MAJOR_COLUMN = 22, MINOR_COLUMN = 39, STYLE_GROUP_WIDTH = 16, STYLE_ITEM_WIDTH = 11;
const char* const GRID_ITEMS[5] = {"VerticalMajor", "VerticalMinor", "HorizontalMajor", "HorizontalMinor", "Box"};

struct GridValues {
    int checks;  // bit i for GRID_ITEMS[i]
    int major, minor;
};

GridValues valuesOf(const ObjectInfo& info) {
    GraphFlags f;
    decodeGraphFlags(info.displayFlags, info.graphFlags, &f);
    GridValues v{};
    v.checks = (f.verticalMajorGrid ? 1 : 0) | (f.verticalMinorGrid ? 2 : 0) | (f.horizontalMajorGrid ? 4 : 0) |
               (f.horizontalMinorGrid ? 8 : 0) | (f.box ? 16 : 0);
    v.major = f.majorGridStyle;
    v.minor = f.minorGridStyle;
    return v;
}

void storeValues(const GridValues& v, ObjectInfo* info) {
    GraphFlags f;
    decodeGraphFlags(info->displayFlags, info->graphFlags, &f);
    f.verticalMajorGrid = (v.checks & 1) != 0;
    f.verticalMinorGrid = (v.checks & 2) != 0;
    f.horizontalMajorGrid = (v.checks & 4) != 0;
    f.horizontalMinorGrid = (v.checks & 8) != 0;
    f.box = (v.checks & 16) != 0;
    f.majorGridStyle = uint8_t(v.major);
    f.minorGridStyle = uint8_t(v.minor);
    encodeGraphFlags(f, &info->displayFlags, &info->graphFlags);
}

}  // namespace

void runGridlinesDialog(GraphsetCall& c) {
    HostBlock* hb = c.hb;
    const HostServices& s = hb->services;
    GridValues values = valuesOf(c.object->info);
    const GridValues old = values;
    uint8_t saved = beginDialogs(hb);
    DialogBox box = openSettingsDialog(hb, WIDTH, HEIGHTS);
    DialogButton buttons[SETTINGS_BUTTON_COUNT];
    placeSettingsButtons(box, buttons, SETTINGS_BUTTON_COUNT);
    int y = box.top + box.lineHeight;
    int gridX = dialogX(box, GRID_COLUMN + 1), majorX = dialogX(box, MAJOR_COLUMN + 1), minorX = dialogX(box, MINOR_COLUMN + 1);
    auto draw = [&] {
        s.draw_choice_group(gridX, y, CHOICE_CHECK, values.checks, GRID_ITEM_WIDTH, 5, GRID_ITEMS);
        s.draw_choice_group(majorX, y, CHOICE_RADIO, values.major, STYLE_ITEM_WIDTH, LINE_STYLE_SAMPLES, BLANK_ITEMS);
        drawLineStyleSamples(hb, majorX, y, STYLE_ITEM_WIDTH, LINE_STYLE_SAMPLES);
        s.draw_choice_group(minorX, y, CHOICE_RADIO, values.minor, STYLE_ITEM_WIDTH, LINE_STYLE_SAMPLES, BLANK_ITEMS);
        drawLineStyleSamples(hb, minorX, y, STYLE_ITEM_WIDTH, LINE_STYLE_SAMPLES);
    };
    s.draw_group_box(dialogX(box, GRID_COLUMN), box.top, GRID_GROUP_WIDTH, 7, "Grid lines");
    s.draw_group_box(dialogX(box, MAJOR_COLUMN), box.top, STYLE_GROUP_WIDTH, 7, "Major grid");
    s.draw_group_box(dialogX(box, MINOR_COLUMN), box.top, STYLE_GROUP_WIDTH, 7, "Minor grid");
    drawDialogButtons(hb, buttons, SETTINGS_BUTTON_COUNT);
    draw();
    bool ok = false;
    for (;;) {
        DialogInput input = nextDialogInput(hb);
        if (input == INPUT_ENDED) break;
        constexpr int P = CHOICE_EVENT_POINTER;
        if (input == INPUT_POINTER &&
            (s.choice_group_event(gridX, y, P, &values.checks, CHOICE_CHECK, GRID_ITEM_WIDTH, 5, GRID_ITEMS) ||
             s.choice_group_event(majorX, y, P, &values.major, CHOICE_RADIO, STYLE_ITEM_WIDTH, LINE_STYLE_SAMPLES, BLANK_ITEMS) ||
             s.choice_group_event(minorX, y, P, &values.minor, CHOICE_RADIO, STYLE_ITEM_WIDTH, LINE_STYLE_SAMPLES, BLANK_ITEMS))) {
            draw();
            continue;
        }
        SettingsStep step = settingsButtonStep(hb, box, buttons, input, [&](ObjectInfo* d) { storeValues(values, d); });
        if (step == SETTINGS_GO_ON) continue;
        ok = step == SETTINGS_ENDED_OK;
        break;
    }
    closeDialog(hb, box);
    endDialogs(hb, saved);
    if (ok && (values.checks != old.checks || values.major != old.major || values.minor != old.minor)) {
        storeValues(values, &c.object->info);
        settingsApplied(c);
    }
}
