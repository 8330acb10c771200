#include "rtpplog/log_dialog.h"

#include "module/capture_log_record.h"
#include "module/dialog_kit.h"
#include "rtpplog/log_texts.h"

namespace {

constexpr int WIDTH = 32, HEIGHT = 14;
constexpr int GROUP_COLUMN = 2, GROUP_WIDTH = 27, GROUP_LINES = 6;
constexpr int LEVEL_COLUMN = 4, LEVEL_ITEM_WIDTH = 16, LEVEL_COUNT = 4;
constexpr int TRIM_COLUMN = 2, TRIM_ITEM_WIDTH = 21;
constexpr int TRIM_FIELD_OFFSET = 3 + 8;  // the mark, then "Trim to "
constexpr int KEEP_DIGITS = 4, KEEP_MAX = 9999;
constexpr int LINE_GROUP = 2, LINE_LEVELS = 3, LINE_TRIM = 9, LINE_BUTTONS = 11;
constexpr unsigned LEVEL_MASK = CAPTURE_LOG_LEVEL_ERRORS | CAPTURE_LOG_LEVEL_WARNINGS | CAPTURE_LOG_LEVEL_INFO |
                                CAPTURE_LOG_LEVEL_DEBUG;
enum { B_OK, B_CANCEL, BUTTON_COUNT };

const char* const LEVEL_ITEMS[LEVEL_COUNT] = {TEXT_ERRORS, TEXT_WARNINGS, TEXT_PROCESSING_INFO, TEXT_DEBUG};
const char* const TRIM_ITEMS[1] = {TEXT_TRIM_TO};

struct LogSettings {
    int levels;  // the four level bits
    int trim;    // bit 0: trim at start-up
    int keep;    // lines kept
};

struct LogDialog {
    HostBlock* hb;
    DialogBox box;
    LogSettings v;
    DialogButton buttons[BUTTON_COUNT];
};

int levelX(const LogDialog& d) { return dialogX(d.box, LEVEL_COLUMN); }
int levelY(const LogDialog& d) { return dialogLineY(d.box, LINE_LEVELS); }
int trimX(const LogDialog& d) { return dialogX(d.box, TRIM_COLUMN); }
int trimY(const LogDialog& d) { return dialogLineY(d.box, LINE_TRIM); }

FieldRect keepRect(const LogDialog& d) {
    return fieldRectOf(d.hb, dialogX(d.box, TRIM_COLUMN + TRIM_FIELD_OFFSET), trimY(d), KEEP_DIGITS + 1);
}

void drawKeep(LogDialog& d) {
    FieldRect r = keepRect(d);
    d.hb->services.number_field(r.x1, r.y1, r.x2, r.y2, KEEP_DIGITS, d.v.keep, 0);
}

void drawTrim(LogDialog& d) {
    d.hb->services.draw_choice_group(trimX(d), trimY(d), CHOICE_CHECK, d.v.trim, TRIM_ITEM_WIDTH, 1, TRIM_ITEMS);
    drawKeep(d);
}

void drawAll(LogDialog& d) {
    const HostServices& s = d.hb->services;
    s.draw_group_box(dialogX(d.box, GROUP_COLUMN), dialogLineY(d.box, LINE_GROUP), GROUP_WIDTH, GROUP_LINES,
                     TEXT_MESSAGES_GROUP);
    s.draw_choice_group(levelX(d), levelY(d), CHOICE_CHECK, d.v.levels, LEVEL_ITEM_WIDTH, LEVEL_COUNT, LEVEL_ITEMS);
    drawTrim(d);
    drawDialogButtons(d.hb, d.buttons, BUTTON_COUNT);
}

// The settings as the dialog shows them: a number of lines beyond the field shows as 9999.
LogSettings settingsOf(const ConfigRecord& c) {
    int keep = configLogKeepLines(c);
    return {int(configLogLevels(c) & LEVEL_MASK), int(configTrimLogAtStart(c)), keep > KEEP_MAX ? KEEP_MAX : keep};
}

// Stores the settings that differ from those shown at the start; true when something changed.
bool storeSettings(HostBlock* hb, const LogSettings& shown, const LogSettings& v) {
    ConfigRecord& c = hb->config;
    bool changed = false;
    if (v.levels != shown.levels) {
        setConfigLogLevels(c, uint8_t((configLogLevels(c) & ~LEVEL_MASK) | unsigned(v.levels)));
        changed = true;
    }
    if (v.trim != shown.trim) {
        setConfigTrimLogAtStart(c, unsigned(v.trim));
        changed = true;
    }
    if (v.keep != shown.keep) {
        setConfigLogKeepLines(c, uint16_t(v.keep));
        changed = true;
    }
    if (changed) hb->configChanged = 1;
    return changed;
}

}  // namespace

void runLogOptionsDialog(HostBlock* hb) {
    const HostServices& s = hb->services;
    uint8_t saved = beginDialogs(hb);
    const LogSettings shown = settingsOf(hb->config);
    LogDialog d{hb, openDialog(hb, WIDTH, HEIGHT, TITLE_LOG_DIALOG), shown, {}};
    int y = dialogLineY(d.box, LINE_BUTTONS);
    d.buttons[B_OK] = dialogButton(d.box, 4, y, 10, "&Ok", BUTTON_DEFAULT | BUTTON_ENTER);
    d.buttons[B_CANCEL] = dialogButton(d.box, 17, y, 10, "&Cancel", BUTTON_ESC);
    drawAll(d);
    bool ok = false;
    for (;;) {
        DialogInput input = nextDialogInput(hb);
        if (input == INPUT_ENDED) break;  // as Cancel
        if (input == INPUT_POINTER) {
            FieldRect r = keepRect(d);
            int keep = d.v.keep;
            if (pressIn(hb, input, r)) {
                if (s.number_edit(r.x1, r.y1, r.x2, r.y2, KEEP_DIGITS, 0, KEEP_MAX, &keep, 0)) d.v.keep = keep;
                drawKeep(d);
                continue;
            }
            if (s.choice_group_event(levelX(d), levelY(d), CHOICE_EVENT_POINTER, &d.v.levels, CHOICE_CHECK,
                                     LEVEL_ITEM_WIDTH, LEVEL_COUNT, LEVEL_ITEMS))
                continue;
            if (s.choice_group_event(trimX(d), trimY(d), CHOICE_EVENT_POINTER, &d.v.trim, CHOICE_CHECK, TRIM_ITEM_WIDTH,
                                     1, TRIM_ITEMS)) {
                drawKeep(d);
                continue;
            }
        }
        int button = dialogButtonHit(hb, d.buttons, BUTTON_COUNT);
        if (button == B_OK) ok = true;
        if (button >= 0) break;
        refuseInput(hb, d.box, input, REFUSE_EVERY_KEY);
    }
    closeDialog(hb, d.box);
    endDialogs(hb, saved);
    if (ok) storeSettings(hb, shown, d.v);
}
