#include "objects/dialog_kit.h"

#include <cstdio>

#include "module/key_codes.h"

namespace {
constexpr int COLOR_BLACK = 0;
constexpr int COLOR_BLUE = 1;
constexpr int COLOR_DARK_GRAY = 8;
constexpr int COLOR_LIGHT_GRAY = 7;
constexpr int COLOR_WHITE = 15;
constexpr int MOUSE_LEFT_BUTTON = 1;
// A dialog saw the leave-loop flag raised while it waited for input.
bool inputEnded = false;

int charHeightOf(const HostBlock* hb) { return hb->charHeight ? hb->charHeight : 14; }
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
    int ch = charHeightOf(hb);
    box.charWidth = hb->charWidth ? hb->charWidth : 8;
    box.lineHeight = ch + hb->lineSpacing;
    box.rowHeight = ch + 6;
    int width = widthChars * box.charWidth, height = heightLines * box.lineHeight;
    box.x1 = (int(hb->screenMaxX) + 1 - width) / 2;
    box.y1 = (int(hb->screenMaxY) + 1 - height) / 2;
    if (box.x1 < 0) box.x1 = 0;
    if (box.y1 < 0) box.y1 = 0;
    box.x2 = box.x1 + width - 1;
    box.y2 = box.y1 + height - 1;
    bool titled = title && title[0];
    int titleBottom = box.y1 + 2 + ch + 3;
    box.top = titled ? titleBottom + 5 : box.y1 + 8;
    s.hide_mouse(1);
    s.save_restore_area(box.x1, box.y1, box.x2, box.y2, 1);
    s.set_fill_color(COLOR_LIGHT_GRAY);
    s.fill_rectangle(box.x1, box.y1, box.x2, box.y2);
    s.set_color(COLOR_BLACK);
    s.draw_rectangle(box.x1, box.y1, box.x2, box.y2);
    s.set_color(COLOR_WHITE);
    s.draw_line(box.x1 + 1, box.y1 + 1, box.x2 - 1, box.y1 + 1);
    s.draw_line(box.x1 + 1, box.y1 + 1, box.x1 + 1, box.y2 - 1);
    s.set_color(COLOR_DARK_GRAY);
    s.draw_line(box.x1 + 1, box.y2 - 1, box.x2 - 1, box.y2 - 1);
    s.draw_line(box.x2 - 1, box.y1 + 1, box.x2 - 1, box.y2 - 1);
    if (titled) {
        s.set_fill_color(COLOR_BLUE);
        s.fill_rectangle(box.x1 + 2, box.y1 + 2, box.x2 - 2, titleBottom);
        s.set_color(COLOR_WHITE);
        s.set_text_align(0);
        s.draw_text((box.x1 + box.x2) / 2, box.y1 + 4, title);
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
int dialogY(const DialogBox& box, int row, int halves) {
    return box.top + row * box.rowHeight + halves * box.rowHeight / 2;
}

int buttonHeight(const HostBlock* hb) { return charHeightOf(hb) + 8; }

FieldRect fieldRectOf(const HostBlock* hb, int x, int y, int width) {
    int cw = hb->charWidth ? hb->charWidth : 8;
    return {x, y, x + width * cw + 5, y + charHeightOf(hb) + 3};
}

void dialogText(HostBlock* hb, const DialogBox& box, int column, int y, const char* text) {
    const HostServices& s = hb->services;
    s.hide_mouse(1);
    s.set_color(COLOR_BLACK);
    s.set_text_align(1);
    s.draw_text(dialogX(box, column), y + 2, text);
    s.hide_mouse(0);
}

void clearDialogText(HostBlock* hb, const DialogBox& box, int column, int y, int widthChars) {
    const HostServices& s = hb->services;
    s.hide_mouse(1);
    s.set_fill_color(COLOR_LIGHT_GRAY);
    s.fill_rectangle(dialogX(box, column), y, dialogX(box, column + widthChars) - 1, y + charHeightOf(hb) + 3);
    s.hide_mouse(0);
}

bool dialogKeyWaiting(const HostBlock* hb) { return hb->keyQueueHead != hb->keyQueueTail; }

int peekDialogKey(HostBlock* hb) { return dialogKeyWaiting(hb) ? hb->services.get_key(1) : 0; }

int takeDialogKey(HostBlock* hb) { return dialogKeyWaiting(hb) ? hb->services.get_key(0) : 0; }

DialogInput nextDialogInput(HostBlock* hb, bool afterEdit) {
    if (dialogKeyWaiting(hb)) return INPUT_KEY;
    if (afterEdit && !hb->leaveLoop && (hb->mouseButtonState & MOUSE_LEFT_BUTTON)) return INPUT_POINTER;
    int key = hb->services.get_key(1);
    if (key) return INPUT_KEY;
    if (!hb->leaveLoop) return INPUT_POINTER;
    inputEnded = true;
    return INPUT_ENDED;
}

bool pressIn(HostBlock* hb, DialogInput input, const FieldRect& r) {
    return input == INPUT_POINTER && hb->services.last_click_in(r.x1, r.y1, r.x2, r.y2);
}

bool startsNumberEdit(int key) {
    return (key >= '0' && key <= '9') || key == KEY_BACKSPACE || key == KEY_DEL;
}

bool editNumberByKeys(HostBlock* hb, int x, int y, int digits, int minimum, int maximum, int* value) {
    const HostServices& s = hb->services;
    int key = peekDialogKey(hb);
    if (!startsNumberEdit(key)) return false;
    char text[16] = "";
    // A digit types the number anew; an editing key works on the number shown.
    if (key < '0' || key > '9') std::snprintf(text, sizeof text, "%d", *value);
    if (!s.edit_line(x, y, digits + 1, digits, 1, 0, text)) return false;
    long v = 0;
    bool digitsOnly = text[0] != 0;
    for (const char* p = text; *p; p++) {
        if (*p < '0' || *p > '9') digitsOnly = false;
        else v = v * 10 + (*p - '0');
    }
    if (!digitsOnly || v < minimum || v > maximum) {
        s.beep();
        if (digitsOnly) v = v < minimum ? minimum : maximum;
        else v = *value;
    }
    bool changed = int(v) != *value;
    *value = int(v);
    return changed;
}
