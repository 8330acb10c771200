#include "portfolio/portfolio_menu.h"

#include "module/command_codes.h"
#include "module/key_codes.h"
#include "module/window_menu.h"
#include "portfolio/portfolio_texts.h"

namespace {

constexpr int ITEM_COUNT = 6;
constexpr uint8_t MENU_WIDTH = 22;
constexpr int HEAD_LEFT_CHARS = 32, HEAD_RIGHT_CHARS = 43;
constexpr uint16_t KEY_STATISTICS = '!';

constexpr WindowMenuPlace PLACE = {TEXT_MENU_HEAD, MENU_WIDTH, HEAD_LEFT_CHARS, HEAD_RIGHT_CHARS};
constexpr WindowMenuEntry ITEMS[ITEM_COUNT] = {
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
    buildWindowMenu(hb, PLACE, ITEMS, ITEM_COUNT, MENU_ITEM_SELECTABLE, items, &head);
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
