#include "portfolio/portfolio_menu.h"

#include <cstring>

#include "module/command_codes.h"
#include "module/key_codes.h"
#include "portfolio/portfolio_texts.h"

namespace {

constexpr int ITEM_COUNT = 6;
constexpr uint8_t MENU_WIDTH = 22;
constexpr int HEAD_LEFT_CHARS = 32, HEAD_RIGHT_CHARS = 43;
constexpr uint16_t KEY_STATISTICS = '!';

struct ItemEntry {
    const char* text;
    uint8_t command;
    const char* shortcut;
    uint16_t key;
};
constexpr ItemEntry ITEMS[ITEM_COUNT] = {
    {TEXT_ITEM_INSERT, CMD_INSERT_ENTRY, TEXT_SHORTCUT_INSERT, KEY_INS},
    {TEXT_ITEM_PROPERTIES, CMD_PROPERTIES, TEXT_SHORTCUT_PROPERTIES, KEY_ENTER},
    {"", 0, "", 0},
    {TEXT_ITEM_STATISTICS, CMD_STATISTICS, TEXT_SHORTCUT_STATISTICS, KEY_STATISTICS},
    {"", 0, "", 0},
    {TEXT_ITEM_SORT, CMD_SORT_ON_DATE, "", 0},
};

MenuItem items[ITEM_COUNT];
MenuHead head;

int state(bool enabled) { return enabled ? MENU_ITEM_SELECTABLE : MENU_ITEM_UNAVAILABLE; }

}  // namespace

void buildPortfolioMenu(const HostBlock* hb) {
    for (int i = 0; i < ITEM_COUNT; i++) {
        MenuItem& it = items[i];
        it = MenuItem{};
        std::strncpy(it.text, ITEMS[i].text, MENU_ITEM_TEXT_SIZE - 1);
        std::strncpy(it.shortcut, ITEMS[i].shortcut, MENU_SHORTCUT_TEXT_SIZE - 1);
        it.command = ITEMS[i].command;
        it.key = ITEMS[i].key;
        it.state = ITEMS[i].command ? MENU_ITEM_SELECTABLE : MENU_ITEM_SEPARATOR;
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

void installPortfolioMenu(PortfolioCall& c) {
    c.s->set_window_menu(&head);
    setItemStates(c, true);
}

void setItemStates(PortfolioCall& c, bool active) {
    const HostServices& s = *c.s;
    bool data = c.portfolio != nullptr;
    bool onTransaction = data && rowTransaction(c, c.view->cursorRow) != nullptr;
    s.set_menu_item(CMD_DELETE, state(active && onTransaction), "");
    s.set_menu_item(CMD_SAVE, state(active), "");
    s.set_menu_item(CMD_PROPERTIES, state(onTransaction), "");
    s.set_menu_item(CMD_STATISTICS, state(data && c.portfolio->transactions != nullptr), "");
    s.set_menu_item(CMD_PRINT, state(active && data), "");
    s.set_menu_item(CMD_INSERT_ENTRY, state(data), "");
    s.set_menu_item(CMD_SORT_ON_DATE, state(data), "");
}

void removePortfolioMenu(PortfolioCall& c) {
    setItemStates(c, false);
    c.s->set_window_menu(nullptr);
}
