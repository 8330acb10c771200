#include "ttview/tt_menu.h"

#include <cstring>

#include "module/command_codes.h"
#include "module/key_codes.h"
#include "ttview/tt_texts.h"

namespace {

constexpr uint8_t MENU_WIDTH = 28;
constexpr int HEAD_LEFT_CHARS = 32, HEAD_RIGHT_CHARS = 42;

struct ItemSpec {
    const char* text;
    const char* shortcut;
    uint8_t command;
    int key;
};

// A null text is a separator.
const ItemSpec ITEMS[] = {
    {TEXT_PREVIOUS_SUBPAGE, SHORTCUT_PGUP, CMD_PREVIOUS_SUBPAGE, KEY_PAGE_UP},
    {TEXT_NEXT_SUBPAGE, SHORTCUT_PGDN, CMD_NEXT_SUBPAGE, KEY_PAGE_DOWN},
    {nullptr, nullptr, 0, 0},
    {TEXT_AUTOCYCLE, SHORTCUT_AUTOCYCLE, CMD_AUTOCYCLE, '*'},
    {TEXT_PREVIOUS_PAGE, SHORTCUT_PREVIOUS_PAGE, CMD_PREVIOUS_PAGE, '-'},
    {nullptr, nullptr, 0, 0},
    {TEXT_HIDDEN_INFO, SHORTCUT_HIDDEN_INFO, CMD_HIDDEN_INFO, '?'},
};
constexpr int ITEM_COUNT = int(sizeof ITEMS / sizeof ITEMS[0]);

MenuItem items[ITEM_COUNT];
MenuHead head;

}  // namespace

void buildTeletextMenu(const HostBlock* hb) {
    for (int i = 0; i < ITEM_COUNT; i++) {
        MenuItem& it = items[i];
        it = MenuItem{};
        if (!ITEMS[i].text) {
            it.state = MENU_ITEM_SEPARATOR;
            continue;
        }
        std::strncpy(it.text, ITEMS[i].text, MENU_ITEM_TEXT_SIZE - 1);
        std::strncpy(it.shortcut, ITEMS[i].shortcut, MENU_SHORTCUT_TEXT_SIZE - 1);
        it.command = ITEMS[i].command;
        it.key = uint16_t(ITEMS[i].key);
        it.state = MENU_ITEM_SELECTABLE;
    }
    head = MenuHead{};
    std::strncpy(head.title, TEXT_MENU_HEAD, MENU_TITLE_SIZE - 1);
    int w = hb->charWidth ? hb->charWidth : 8;
    head.width = MENU_WIDTH;
    head.left = int16_t(HEAD_LEFT_CHARS * w);
    head.right = int16_t(HEAD_RIGHT_CHARS * w);
    head.itemCount = uint8_t(ITEM_COUNT);
    head.items = items;
    head.next = nullptr;
}

const MenuHead& teletextMenu(void) { return head; }

void showHiddenMark(TeletextCall& c) {
    bool shown = (c.view->stateWord & TELETEXT_SHOW_HIDDEN) != 0;
    c.s->set_menu_item(CMD_HIDDEN_INFO, shown ? MENU_ITEM_CHECKED : MENU_ITEM_SELECTABLE, "");
}

void installTeletextMenu(TeletextCall& c) {
    c.s->set_window_menu(&head);
    showHiddenMark(c);
    c.s->set_menu_item(CMD_PRINT, MENU_ITEM_SELECTABLE, "");
}

void removeTeletextMenu(TeletextCall& c) {
    c.s->set_menu_item(CMD_PRINT, MENU_ITEM_UNAVAILABLE, "");
    c.s->set_window_menu(nullptr);
}
