#include "editor/editor_menu.h"

#include "editor/editor_texts.h"
#include "module/command_codes.h"
#include "module/key_codes.h"
#include "module/window_menu.h"

namespace {

constexpr int ITEM_COUNT = 6;
constexpr uint8_t MENU_WIDTH = 28;
constexpr int HEAD_LEFT_CHARS = 32, HEAD_RIGHT_CHARS = 40;

constexpr WindowMenuPlace PLACE = {TEXT_MENU_HEAD, MENU_WIDTH, HEAD_LEFT_CHARS, HEAD_RIGHT_CHARS};
constexpr WindowMenuEntry ITEMS[ITEM_COUNT] = {
    {TEXT_SHOW_LABELS, CMD_DATE_LABELS, "Ctrl+D", uint16_t(ctrlKey('D'))},
    {TEXT_GOTO_TODAY, CMD_GOTO_TODAY, "Ctrl+T", uint16_t(ctrlKey('T'))},
    {"", 0, "", 0},
    {TEXT_EXTEND, CMD_EXTEND_FIVE_DAYS, "Ctrl+E", uint16_t(ctrlKey('E'))},
    {"", 0, "", 0},
    {TEXT_SPLIT, CMD_SPLIT_PRICE, "", 0},
};

MenuItem items[ITEM_COUNT];
MenuHead head;

}  // namespace

// Every item starts unavailable; installing the menu makes those the window can do selectable.
void buildEditorMenu(const HostBlock* hb) {
    buildWindowMenu(hb, PLACE, ITEMS, ITEM_COUNT, MENU_ITEM_UNAVAILABLE, items, &head);
}

void setTodayItemState(EditorCall& c) {
    const HostServices& s = *c.s;
    bool enabled = false;
    if (hasData(c)) {
        const PackedDate* today = s.calendar_position(s.today());
        int32_t pos = today ? int32_t(today - c.hb->calendar) : -1;
        enabled = pos >= 0 && pos < c.set->firstRowPos + int32_t(c.set->rowCount);
    }
    s.set_menu_item(CMD_GOTO_TODAY, enabled ? MENU_ITEM_SELECTABLE : MENU_ITEM_UNAVAILABLE, "");
}

void setLabelsItemText(EditorCall& c) {
    bool shown = (c.view->flags & EDITOR_SHOW_LABELS) != 0;
    c.s->set_menu_item(CMD_DATE_LABELS, MENU_ITEM_SELECTABLE, shown ? TEXT_HIDE_LABELS : TEXT_SHOW_LABELS);
}

void installEditorMenu(EditorCall& c) {
    const HostServices& s = *c.s;
    s.set_window_menu(&head);
    bool data = hasData(c);
    s.set_menu_item(CMD_EXTEND_FIVE_DAYS, data ? MENU_ITEM_SELECTABLE : MENU_ITEM_UNAVAILABLE, "");
    s.set_menu_item(CMD_SPLIT_PRICE, data ? MENU_ITEM_SELECTABLE : MENU_ITEM_UNAVAILABLE, "");
    setTodayItemState(c);
    if (data)
        setLabelsItemText(c);
    else
        s.set_menu_item(CMD_DATE_LABELS, MENU_ITEM_UNAVAILABLE, "");
    s.set_menu_item(CMD_TOOLBOX, MENU_ITEM_SELECTABLE, c.window->toolbox ? TEXT_HIDE_TOOLBOX : TEXT_SHOW_TOOLBOX);
    s.set_menu_item(CMD_SAVE, MENU_ITEM_SELECTABLE, "");
}

void removeEditorMenu(EditorCall& c) {
    const HostServices& s = *c.s;
    setTodayItemState(c);
    s.set_menu_item(CMD_DATE_LABELS, MENU_ITEM_UNAVAILABLE, "");
    s.set_menu_item(CMD_TOOLBOX, MENU_ITEM_UNAVAILABLE, TEXT_NO_TOOLBOX);
    s.set_menu_item(CMD_SAVE, MENU_ITEM_UNAVAILABLE, "");
    s.set_window_menu(nullptr);
}
