#include "filestore/saving_box.h"

#include <cstring>

#include "filestore/filestore_texts.h"

namespace {

constexpr int BOX_TEXT_ROOM = 6;  // characters beside the text
constexpr int COLOR_TEXT = 0, COLOR_BACKGROUND = 7;
constexpr int ALIGN_CENTRED = 0, ALIGN_LEFT = 1;

struct SavingBox {
    bool shown;
    int x1, y1, x2, y2;
    WindowRecord* window;  // shown inactive while the box is up
};
SavingBox box;

}  // namespace

void showSaving(HostBlock* hb) {
    if (box.shown) return;
    const HostServices& s = hb->services;
    int cw = hb->charWidth ? hb->charWidth : 8, lh = hb->charHeight + hb->lineSpacing;
    if (lh <= 0) lh = 16;
    int width = (int(std::strlen(MSG_SAVING)) + BOX_TEXT_ROOM) * cw, height = 3 * lh;
    box.x1 = (hb->screenMaxX - width) / 2, box.y1 = (hb->screenMaxY - height) / 2;
    box.x2 = box.x1 + width, box.y2 = box.y1 + height;
    box.window = activeWindow(hb);
    if (box.window) {
        box.window->state &= uint8_t(~WINDOW_ACTIVE);
        s.window_activate(box.window);
    }
    s.hide_mouse(1);
    s.save_restore_area(box.x1, box.y1, box.x2, box.y2, 1);
    s.set_fill_color(COLOR_BACKGROUND);
    s.fill_rectangle(box.x1, box.y1, box.x2, box.y2);
    s.set_color(COLOR_TEXT);
    s.draw_rectangle(box.x1, box.y1, box.x2, box.y2);
    s.set_text_align(ALIGN_CENTRED);
    s.draw_text((box.x1 + box.x2) / 2, box.y1 + lh, MSG_SAVING);
    s.set_text_align(ALIGN_LEFT);
    s.hide_mouse(0);
    box.shown = true;
}

void removeSaving(HostBlock* hb) {
    if (!box.shown) return;
    const HostServices& s = hb->services;
    s.hide_mouse(1);
    s.save_restore_area(box.x1, box.y1, box.x2, box.y2, 0);
    s.hide_mouse(0);
    if (box.window) {
        if (!(box.window->state & WINDOW_MINIMISED)) box.window->state |= WINDOW_ACTIVE;
        s.window_activate(box.window);
    }
    box = SavingBox{};
}
