// The Export dialog on the screen: its layout in character cells and its input loop.
#include <cstdio>
#include <cstring>

#include "module/command_codes.h"
#include "module/dialog_kit.h"
#include "transfer/dialog_paths.h"
#include "transfer/export_dialog.h"
#include "transfer/transfer_texts.h"

namespace {

constexpr int BOX_COLUMNS = 38;
constexpr int BOX_LINES = 17;
constexpr int PATH_COLUMNS = 34;
constexpr int OBJECT_ROWS = 9;
constexpr int DIRECTORY_ROWS = 5;
constexpr int LEFT_COLUMN = 2;
constexpr int LEFT_WIDTH = 14;
constexpr int RIGHT_COLUMN = 18;
constexpr int RIGHT_WIDTH = 18;
const char* const FORMAT_ITEMS[EXPORT_RADIO_COUNT] = {"ChartPro", "Comma text"};

enum Focus { FOCUS_OBJECTS, FOCUS_DIRECTORY_LIST, FOCUS_EXTENSION, FOCUS_STOPS };
enum { B_OK, B_CANCEL, B_SELECT_ALL, BUTTON_COUNT };

struct Layout {
    DialogBox box;
    int pathY, labelY;
    int radioX, radioY, formatLabelY;
    int extensionX, extensionY;
    DialogButton buttons[BUTTON_COUNT];
};

Layout layOut(HostBlock* hb, ExportDialog* d) {
    Layout l;
    l.box = placeDialogCells(hb, BOX_COLUMNS, BOX_LINES);
    showDialog(hb, &l.box, FRAME_RAISED, TITLE_EXPORT, true);
    const DialogBox& b = l.box;
    int lh = b.lineHeight;
    l.pathY = b.top + lh / 4;
    l.labelY = l.pathY + lh + lh / 2;
    int listY = l.labelY + lh;
    placeList(b, &d->objects.control, LEFT_COLUMN, LEFT_WIDTH, listY, OBJECT_ROWS);
    placeList(b, &d->directories.control, RIGHT_COLUMN, RIGHT_WIDTH, listY, DIRECTORY_ROWS);
    l.formatLabelY = d->directories.control.y2 + 1 + lh / 2;
    l.radioX = dialogX(b, RIGHT_COLUMN + 1);
    l.radioY = l.formatLabelY + lh;
    l.extensionY = l.radioY + EXPORT_RADIO_COUNT * lh + lh / 2;
    l.extensionX = dialogX(b, RIGHT_COLUMN + 11);
    int extensionBottom = fieldRectOf(hb, l.extensionX, l.extensionY, 3).y2;
    int buttonY = (d->objects.control.y2 > extensionBottom ? d->objects.control.y2 : extensionBottom) + lh / 2 + 2;
    l.buttons[B_OK] = dialogButton(b, LEFT_COLUMN, buttonY, 8, BUTTON_OK, BUTTON_DEFAULT | BUTTON_ENTER);
    l.buttons[B_CANCEL] = dialogButton(b, LEFT_COLUMN + 10, buttonY, 10, BUTTON_CANCEL, BUTTON_ESC);
    l.buttons[B_SELECT_ALL] = dialogButton(b, LEFT_COLUMN + 22, buttonY, 12, BUTTON_SELECT_ALL, 0);
    return l;
}

void drawPath(HostBlock* hb, const Layout& l, const ExportDialog* d) {
    char shortened[PATH_COLUMNS + 1];
    clearDialogText(hb, l.box, LEFT_COLUMN, l.pathY, PATH_COLUMNS);
    dialogText(hb, l.box, LEFT_COLUMN, l.pathY, hb->services.fit_text(d->directory, FIT_PATH, PATH_COLUMNS, shortened));
}

void drawLists(HostBlock* hb, ExportDialog* d, Focus focus) {
    hb->services.list_draw(&d->objects.control, focus == FOCUS_OBJECTS ? LIST_ACTIVE : LIST_INACTIVE);
    hb->services.list_draw(&d->directories.control, focus == FOCUS_DIRECTORY_LIST ? LIST_ACTIVE : LIST_INACTIVE);
}

void drawAll(HostBlock* hb, const Layout& l, ExportDialog* d, Focus focus) {
    const HostServices& s = hb->services;
    s.hide_mouse(POINTER_HIDE);
    drawPath(hb, l, d);
    dialogText(hb, l.box, LEFT_COLUMN, l.labelY, LABEL_OBJECTS);
    dialogText(hb, l.box, RIGHT_COLUMN, l.labelY, LABEL_DIRECTORIES);
    dialogText(hb, l.box, RIGHT_COLUMN, l.formatLabelY, LABEL_FILE_FORMAT);
    s.draw_choice_group(l.radioX, l.radioY, CHOICE_RADIO, d->formatValue, 10, EXPORT_RADIO_COUNT, FORMAT_ITEMS);
    dialogText(hb, l.box, RIGHT_COLUMN, l.extensionY + 2, LABEL_EXTENSION);
    s.text_field(l.extensionX, l.extensionY, 3, d->extension);
    drawDialogButtons(hb, l.buttons, BUTTON_COUNT);
    s.hide_mouse(POINTER_SHOW);
    drawLists(hb, d, focus);
}

// Enters the chosen directory entry; a path that does not exist is reported and kept out.
void enterDirectory(HostBlock* hb, const Layout& l, ExportDialog* d, DialogStep step, const char* tried) {
    if (step == STEP_INVALID_PATH) {
        reportInvalidPath(hb, tried);
        return;
    }
    drawPath(hb, l, d);
    hb->services.list_draw(&d->directories.control, LIST_ACTIVE);
}

}  // namespace

void runExportCommand(HostBlock* hb) {
    const HostServices& s = hb->services;
    uint8_t saved = beginDialogs(hb);
    ExportDialog d{};
    exportDialogStart(hb, &d);
    Layout l = layOut(hb, &d);
    FocusRing ring{FOCUS_OBJECTS, FOCUS_STOPS};
    drawAll(hb, l, &d, Focus(ring.focus));
    bool run = false;
    char tried[DOS_MAXPATH + 16];
    for (;;) {
        bool edited = false;
        if (ring.focus == FOCUS_EXTENSION) {
            s.edit_line(l.extensionX, l.extensionY, 3, 3, 0, 0, d.extension);
            edited = true;
        }
        DialogInput input = nextDialogInput(hb, edited);
        if (input == INPUT_ENDED) break;
        Focus before = Focus(ring.focus);
        int listResult = s.list_event(&d.objects.control);
        if (listResult) {
            ring.focus = FOCUS_OBJECTS;
        } else if ((listResult = s.list_event(&d.directories.control)) != 0) {
            ring.focus = FOCUS_DIRECTORY_LIST;
            if (listResult == LIST_DOUBLE_CLICKED) {
                DialogStep step = exportDialogEnterDirectory(&d, tried, sizeof tried);
                enterDirectory(hb, l, &d, step, tried);
            }
        } else {
            int value = d.formatValue;
            if (s.choice_group_event(l.radioX, l.radioY, CHOICE_EVENT_ALL, &value, CHOICE_RADIO, 10, EXPORT_RADIO_COUNT,
                                     FORMAT_ITEMS)) {
                exportDialogSetFormat(&d, ExportRadio(value));
                s.text_field(l.extensionX, l.extensionY, 3, d.extension);
                continue;
            }
            if (pressIn(hb, input, fieldRectOf(hb, l.extensionX, l.extensionY, 3))) {
                s.track_button(l.extensionX, l.extensionY, l.extensionX, l.extensionY, 0);
                ring.focus = FOCUS_EXTENSION;
            } else {
                int button = dialogButtonHit(hb, l.buttons, BUTTON_COUNT);
                if (button == B_CANCEL) break;
                if (button == B_SELECT_ALL) {
                    exportDialogSelectAll(&d);
                    drawLists(hb, &d, Focus(ring.focus));
                } else if (button == B_OK) {
                    d.directoriesLastUsed = ring.focus == FOCUS_DIRECTORY_LIST;
                    DialogStep step = exportDialogOk(&d, tried, sizeof tried);
                    if (step == STEP_RUN) {
                        if (isValidExtension(d.extension)) {
                            run = true;
                            break;
                        }
                        char path[DOS_MAXPATH + 16];
                        std::snprintf(path, sizeof path, "%s\\*.%s", d.directory, d.extension);
                        reportInvalidPath(hb, path);
                    } else if (d.directoriesLastUsed) {
                        enterDirectory(hb, l, &d, step, tried);
                    }
                } else if (input == INPUT_KEY && moveFocusByKey(&ring, peekDialogKey(hb))) {
                    takeDialogKey(hb);
                } else {
                    refuseInput(hb, l.box, input, REFUSE_EVERY_KEY);
                }
            }
        }
        if (Focus(ring.focus) != before) drawLists(hb, &d, Focus(ring.focus));
    }
    if (run) runExport(hb, exportDialogChoice(d));
    closeDialog(hb, l.box);
    endDialogs(hb, saved);
    hb->commandCode = CMD_NONE;
}
