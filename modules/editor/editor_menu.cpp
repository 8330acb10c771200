#include "editor/editor_menu.h"

#include <cstring>

#include "editor/editor_texts.h"
#include "module/command_codes.h"

namespace {

constexpr int ITEM_COUNT = 6;
constexpr uint8_t MENU_WIDTH = 28;
constexpr int HEAD_LEFT_CHARS = 32, HEAD_RIGHT_CHARS = 40;

struct ItemEntry {
    const char* text;
    uint8_t command;
    const char* shortcut;
    uint16_t key;
};
constexpr ItemEntry ITEMS[ITEM_COUNT] = {
    {TEXT_SHOW_LABELS, CMD_DATE_LABELS, "Ctrl+D", 4},
    {TEXT_GOTO_TODAY, CMD_GOTO_TODAY, "Ctrl+T", 20},
    {"", 0, "", 0},
    {TEXT_EXTEND, CMD_EXTEND_FIVE_DAYS, "Ctrl+E", 5},
    {"", 0, "", 0},
    {TEXT_SPLIT, CMD_SPLIT_PRICE, "", 0},
};

MenuItem items[ITEM_COUNT];
MenuHead head;

}  // namespace

void buildEditorMenu(const HostBlock* hb) {
    for (int i = 0; i < ITEM_COUNT; i++) {
        MenuItem& it = items[i];
        it = MenuItem{};
        std::strncpy(it.text, ITEMS[i].text, MENU_ITEM_TEXT_SIZE - 1);
        std::strncpy(it.shortcut, ITEMS[i].shortcut, MENU_SHORTCUT_TEXT_SIZE - 1);
        it.command = ITEMS[i].command;
        it.key = ITEMS[i].key;
        it.state = ITEMS[i].command ? MENU_ITEM_UNAVAILABLE : MENU_ITEM_SEPARATOR;
    }
    head = MenuHead{};
    std::strcpy(head.title, TEXT_MENU_HEAD);
    head.width = MENU_WIDTH;
    head.left = int16_t(HEAD_LEFT_CHARS * hb->charWidth);
    head.right = int16_t(HEAD_RIGHT_CHARS * hb->charWidth);
    head.itemCount = ITEM_COUNT;
    head.items = items;
    head.next = nullptr;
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
