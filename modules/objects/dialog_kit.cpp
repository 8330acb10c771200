#include "objects/dialog_kit.h"

namespace {
constexpr int COLOR_BLACK = 0;
constexpr int COLOR_LIGHT_GRAY = 7;
// A dialog saw the leave-loop flag raised while it waited for input.
bool inputEnded = false;
}  // namespace

uint8_t beginDialogs(HostBlock* hb) {
    uint8_t saved = hb->leaveLoop;
    if (saved && inputEnded) return saved;
    inputEnded = false;
    hb->leaveLoop = 0;
    return saved;
}

void endDialogs(HostBlock* hb, uint8_t saved) {
    if (!hb->leaveLoop) hb->leaveLoop = saved;
}

DialogBox openDialog(HostBlock* hb, int widthChars, int heightLines, const char* title) {
    const HostServices& s = hb->services;
    DialogBox box;
    box.charWidth = hb->charWidth ? hb->charWidth : 8;
    box.lineHeight = (hb->charHeight ? hb->charHeight : 14) + hb->lineSpacing;
    int width = widthChars * box.charWidth, height = heightLines * box.lineHeight;
    box.x1 = (int(hb->screenMaxX) + 1 - width) / 2;
    box.y1 = (int(hb->screenMaxY) + 1 - height) / 2;
    if (box.x1 < 0) box.x1 = 0;
    if (box.y1 < 0) box.y1 = 0;
    box.x2 = box.x1 + width - 1;
    box.y2 = box.y1 + height - 1;
    s.hide_mouse(1);
    s.save_restore_area(box.x1, box.y1, box.x2, box.y2, 1);
    s.set_fill_color(COLOR_LIGHT_GRAY);
    s.fill_rectangle(box.x1, box.y1, box.x2, box.y2);
    s.set_color(COLOR_BLACK);
    s.draw_rectangle(box.x1, box.y1, box.x2, box.y2);
    if (title && title[0]) {
        s.set_text_align(0);
        s.draw_text((box.x1 + box.x2) / 2, box.y1 + 2, title);
        s.set_text_align(1);
    }
    s.hide_mouse(0);
    return box;
}

void closeDialog(HostBlock* hb, const DialogBox& box) {
    const HostServices& s = hb->services;
    s.hide_mouse(1);
    s.save_restore_area(box.x1, box.y1, box.x2, box.y2, 0);
    s.hide_mouse(0);
}

int dialogX(const DialogBox& box, int column) { return box.x1 + column * box.charWidth; }
int dialogY(const DialogBox& box, int line) { return box.y1 + line * box.lineHeight; }

void dialogText(HostBlock* hb, const DialogBox& box, int column, int line, const char* text) {
    const HostServices& s = hb->services;
    s.hide_mouse(1);
    s.set_color(COLOR_BLACK);
    s.set_text_align(1);
    s.draw_text(dialogX(box, column), dialogY(box, line), text);
    s.hide_mouse(0);
}

void clearDialogLine(HostBlock* hb, const DialogBox& box, int column, int line, int widthChars) {
    const HostServices& s = hb->services;
    s.hide_mouse(1);
    s.set_fill_color(COLOR_LIGHT_GRAY);
    s.fill_rectangle(dialogX(box, column), dialogY(box, line), dialogX(box, column + widthChars) - 1,
                     dialogY(box, line + 1) - 1);
    s.hide_mouse(0);
}

bool dialogKeyWaiting(const HostBlock* hb) { return hb->keyQueueHead != hb->keyQueueTail; }

int peekDialogKey(HostBlock* hb) { return dialogKeyWaiting(hb) ? hb->services.get_key(1) : 0; }

int takeDialogKey(HostBlock* hb) { return dialogKeyWaiting(hb) ? hb->services.get_key(0) : 0; }

DialogInput nextDialogInput(HostBlock* hb) {
    if (dialogKeyWaiting(hb)) return INPUT_KEY;
    int key = hb->services.get_key(1);
    if (key) return INPUT_KEY;
    if (!hb->leaveLoop) return INPUT_POINTER;
    inputEnded = true;
    return INPUT_ENDED;
}
