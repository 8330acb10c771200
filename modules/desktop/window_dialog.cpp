// The screen side of the window-opening dialog: its layout and input loop.
#include <cstring>

#include "desktop/desktop_messages.h"
#include "desktop/window_dialog.h"
#include "module/key_codes.h"

namespace {

// The dialog's Alt letters.
constexpr int KEY_ALT_S = altKey('S'), KEY_ALT_O = altKey('O'), KEY_ALT_C = altKey('C'), KEY_ALT_M = altKey('M');

constexpr char DIALOG_TITLE[] = "Open window";
constexpr char LABEL_KIND[] = "Window";
constexpr char LABEL_OBJECTS[] = "Objects:";
constexpr char LABEL_SETS[] = "Sets:";
constexpr char LABEL_PORTFOLIOS[] = "Portfolios:";
constexpr char LABEL_WINDOWS[] = "Windows:";
constexpr char BUTTON_SELECT_ALL[] = "&Select all";
constexpr char BUTTON_DIALOG_OK[] = "&Ok";
constexpr char BUTTON_DIALOG_CANCEL[] = "&Cancel";
const char* const MINIMISED_ITEM[] = {"Open minimized"};

constexpr int DIALOG_COLUMNS = 66, DIALOG_LINES = 20;
constexpr int LIST_COLUMNS = 13, LIST_LINES = 12, BUTTON_COLUMNS = 12;
// The lists start right of the kind group and of "Open minimized" below it.
constexpr int LISTS_COLUMN = 21;
constexpr int COLOR_FACE = 7, COLOR_INK = 0;

struct Layout {
    int x1, y1, x2, y2;
    int w, line;  // character width, line height
    int kindX, kindY, minimisedY;
    int listY;
    int buttonY;
};

Layout layoutOf(const HostBlock* hb) {
    Layout l{};
    l.w = hb->charWidth;
    l.line = hb->charHeight + hb->lineSpacing;
    int width = DIALOG_COLUMNS * l.w, height = DIALOG_LINES * l.line;
    l.x1 = (hb->screenMaxX + 1 - width) / 2;
    l.y1 = (hb->screenMaxY + 1 - height) / 2;
    l.x2 = l.x1 + width - 1;
    l.y2 = l.y1 + height - 1;
    l.kindX = l.x1 + 2 * l.w;
    l.kindY = l.y1 + 3 * l.line;
    l.minimisedY = l.kindY + 7 * l.line;
    l.listY = l.y1 + 3 * l.line;
    l.buttonY = l.y2 - 2 * l.line;
    return l;
}

const char* const* kindItems() {
    static const char* items[DIALOG_KIND_COUNT];
    for (int i = 0; i < DIALOG_KIND_COUNT; i++) items[i] = DIALOG_KINDS[i].label;
    return items;
}

// The lists the chosen kind shows, in their places from left to right.
int shownLists(const WindowDialog* d, DialogList out[DIALOG_LIST_COUNT]) {
    const DialogKind& k = DIALOG_KINDS[d->kindIndex];
    int n = 0;
    if (k.objectsAndSets) out[n++] = LIST_OBJECTS, out[n++] = LIST_SETS;
    if (k.portfolios) out[n++] = LIST_PORTFOLIOS;
    out[n++] = LIST_WINDOWS;
    return n;
}

const char* listLabel(DialogList list) {
    switch (list) {
    case LIST_OBJECTS: return LABEL_OBJECTS;
    case LIST_SETS: return LABEL_SETS;
    case LIST_PORTFOLIOS: return LABEL_PORTFOLIOS;
    case LIST_WINDOWS: return LABEL_WINDOWS;
    }
    return "";
}

void placeLists(const Layout& l, WindowDialog* d) {
    DialogList shown[DIALOG_LIST_COUNT];
    int n = shownLists(d, shown);
    for (int i = 0; i < n; i++) {
        ListControl& list = d->lists[shown[i]];
        list.x1 = int16_t(l.x1 + (LISTS_COLUMN + i * (LIST_COLUMNS + 2)) * l.w);
        list.y1 = int16_t(l.listY);
        list.x2 = int16_t(list.x1 + LIST_COLUMNS * l.w);
        list.y2 = int16_t(list.y1 + LIST_LINES * l.line);
    }
}

void drawLists(HostBlock* hb, const Layout& l, WindowDialog* d, int focus) {
    HostServices& s = hb->services;
    DialogList shown[DIALOG_LIST_COUNT];
    int n = shownLists(d, shown);
    s.set_fill_color(COLOR_FACE);
    s.fill_rectangle(l.x1 + (LISTS_COLUMN - 1) * l.w, l.y1 + 2 * l.line - 2, l.x2 - l.w, l.buttonY - 2);
    s.set_color(COLOR_INK);
    for (int i = 0; i < n; i++) {
        ListControl& list = d->lists[shown[i]];
        s.draw_text(list.x1, list.y1 - l.line, listLabel(shown[i]));
        s.list_draw(&list, i == focus ? 1 : 0);
    }
}

void drawDialog(HostBlock* hb, const Layout& l, WindowDialog* d, int focus) {
    HostServices& s = hb->services;
    s.hide_mouse(1);
    s.set_fill_color(COLOR_FACE);
    s.fill_rectangle(l.x1, l.y1, l.x2, l.y2);
    s.set_color(COLOR_INK);
    s.draw_rectangle(l.x1, l.y1, l.x2, l.y2);
    s.draw_text(l.x1 + (l.x2 - l.x1 - int(std::strlen(DIALOG_TITLE)) * l.w) / 2, l.y1 + l.line / 2, DIALOG_TITLE);
    s.draw_group_box(l.kindX - l.w, l.kindY - l.line, 15, DIALOG_KIND_COUNT + 1, LABEL_KIND);
    s.draw_choice_group(l.kindX, l.kindY, 13, d->kindIndex, 12, DIALOG_KIND_COUNT, kindItems());
    s.draw_choice_group(l.kindX, l.minimisedY, 14, d->minimised ? 1 : 0, 14, 1, MINIMISED_ITEM);
    s.draw_button(l.x1 + 2 * l.w, l.buttonY, BUTTON_COLUMNS, 0, BUTTON_SELECT_ALL, 0);
    s.draw_button(l.x2 - 2 * (BUTTON_COLUMNS + 2) * l.w, l.buttonY, BUTTON_COLUMNS, 0, BUTTON_DIALOG_OK, 1);
    s.draw_button(l.x2 - (BUTTON_COLUMNS + 2) * l.w, l.buttonY, BUTTON_COLUMNS, 0, BUTTON_DIALOG_CANCEL, 0);
    drawLists(hb, l, d, focus);
    s.hide_mouse(0);
}

}  // namespace

void runWindowDialog(HostBlock* hb) {
    HostServices& s = hb->services;
    Layout l = layoutOf(hb);
    WindowDialog d{};
    if (!buildDialogLists(hb, &d)) {
        s.beep();
        s.message_box(TITLE_ERROR, MSG_NO_MEMORY, "", "", "", "", "", BUTTON_OK, BOX_FAILURE);
        return;
    }
    placeLists(l, &d);
    int focus = 0;
    s.save_restore_area(l.x1, l.y1, l.x2, l.y2, 1);
    drawDialog(hb, l, &d, focus);
    bool ok = false, done = false;
    while (!done) {
        int key = s.get_key(1);
        if (key == 0 && hb->leaveLoop) break;  // the input ended, or a menu command came
        int kindIndex = d.kindIndex;
        bool byKey = false;
        for (int i = 0; i < DIALOG_KIND_COUNT && !byKey; i++)
            if (key == DIALOG_KINDS[i].altKey) {
                s.get_key(0);
                kindIndex = i;
                byKey = true;
            }
        if (!byKey && !s.choice_group_event(l.kindX, l.kindY, 1, &kindIndex, 13, 12, DIALOG_KIND_COUNT, kindItems()))
            kindIndex = d.kindIndex;
        if (kindIndex != d.kindIndex) {
            freeDialogLists(hb, &d);
            d.kindIndex = kindIndex;
            if (!buildDialogLists(hb, &d)) {
                s.beep();
                s.message_box(TITLE_ERROR, MSG_NO_MEMORY, "", "", "", "", "", BUTTON_OK, BOX_FAILURE);
                break;
            }
            placeLists(l, &d);
            focus = 0;
            drawDialog(hb, l, &d, focus);
            continue;
        }
        int minimised = d.minimised ? 1 : 0;
        if (key == KEY_ALT_M) {
            s.get_key(0);
            minimised ^= 1;
        } else if (!s.choice_group_event(l.kindX, l.minimisedY, 1, &minimised, 14, 14, 1, MINIMISED_ITEM)) {
            minimised = d.minimised ? 1 : 0;
        }
        if ((minimised != 0) != d.minimised) {
            d.minimised = minimised != 0;
            drawDialog(hb, l, &d, focus);
            continue;
        }
        if (s.button_hit(l.x1 + 2 * l.w, l.buttonY, BUTTON_COLUMNS, 0, BUTTON_SELECT_ALL, 0, KEY_ALT_S, 0, 0)) {
            selectAllEntries(&d);
            drawLists(hb, l, &d, focus);
            continue;
        }
        if (s.button_hit(l.x2 - 2 * (BUTTON_COLUMNS + 2) * l.w, l.buttonY, BUTTON_COLUMNS, 0, BUTTON_DIALOG_OK, 1,
                         KEY_ENTER, KEY_ALT_O, 0)) {
            ok = done = true;
            continue;
        }
        if (s.button_hit(l.x2 - (BUTTON_COLUMNS + 2) * l.w, l.buttonY, BUTTON_COLUMNS, 0, BUTTON_DIALOG_CANCEL, 0,
                         KEY_ESC, KEY_ALT_C, 0)) {
            done = true;
            continue;
        }
        DialogList shown[DIALOG_LIST_COUNT];
        int n = shownLists(&d, shown);
        if (key == KEY_TAB) {
            s.get_key(0);
            focus = (focus + 1) % n;
            drawLists(hb, l, &d, focus);
            continue;
        }
        bool taken = false;
        for (int i = 0; i < n && !taken; i++) {
            int event = s.list_event(&d.lists[shown[i]]);
            if (event == 0) continue;
            taken = true;
            if (focus != i) {
                focus = i;
                drawLists(hb, l, &d, focus);
            }
        }
        if (!taken && key != 0 && s.get_key(1) == key) {  // a key without meaning here
            s.get_key(0);
            s.beep();
        }
    }
    s.save_restore_area(l.x1, l.y1, l.x2, l.y2, 0);
    if (ok) openMarkedWindows(hb, &d);
    freeDialogLists(hb, &d);
}
