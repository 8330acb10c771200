#include "transfer/progress_box.h"

#include "transfer/transfer_texts.h"

namespace {

// The host's bar lies 3 to 5 lines below the middle of the screen and is 40 characters wide:
// the box holds the two text lines above it and the button below it.
constexpr int BOX_COLUMNS = 44;
constexpr int BOX_LINES = 9;
constexpr int VALUE_COLUMN = 17;
constexpr int CANCEL_WIDTH = 10;

}  // namespace

void openProgressBox(HostBlock* hb, ProgressBox* p, const char* label, const char* path, const char* formatName) {
    const HostServices& s = hb->services;
    p->hb = hb;
    p->cancelled = false;
    p->box = placeDialogCells(hb, BOX_COLUMNS, BOX_LINES);
    DialogBox& b = p->box;
    int shift = (hb->screenMaxY + 1) / 2 - b.lineHeight / 2 - b.y1;
    b.y1 += shift, b.y2 += shift, b.top += shift;
    showDialog(hb, &b, FRAME_RAISED, nullptr, false);
    char shortened[PROGRESS_PATH_WIDTH + 1];
    int y = b.y1 + b.lineHeight / 2;
    dialogText(hb, b, 2, y, label);
    dialogText(hb, b, VALUE_COLUMN, y, s.fit_text(path, FIT_PATH, PROGRESS_PATH_WIDTH, shortened));
    dialogText(hb, b, 2, y + b.lineHeight, LABEL_FILEFORMAT);
    dialogText(hb, b, VALUE_COLUMN, y + b.lineHeight, formatName);
    DialogButton cancel = dialogButton(b, (BOX_COLUMNS - CANCEL_WIDTH) / 2, b.y2 - buttonHeight(hb) - b.lineHeight / 2,
                                       CANCEL_WIDTH, BUTTON_PROGRESS_CANCEL, BUTTON_DEFAULT);
    drawDialogButtons(hb, &cancel, 1);
    s.progress_begin();
}

void stepProgressBox(ProgressBox* p, uint32_t current, uint32_t total) {
    HostBlock* hb = p->hb;
    hb->services.progress_step(current, total);
    while (dialogKeyWaiting(hb)) {
        int key = takeDialogKey(hb);
        if (key == KEY_ENTER || key == KEY_ESC || key == altKey('C')) p->cancelled = true;
        else hb->services.beep();
    }
}

void closeProgressBox(ProgressBox* p) {
    p->hb->services.progress_end();
    closeDialog(p->hb, p->box);
}
