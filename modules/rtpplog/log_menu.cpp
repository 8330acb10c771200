#include "rtpplog/log_menu.h"

#include "module/command_codes.h"
#include "module/key_codes.h"
#include "module/window_menu.h"
#include "rtpplog/log_texts.h"

namespace {

constexpr uint8_t MENU_WIDTH = 20;
constexpr int HEAD_LEFT_CHARS = 32, HEAD_RIGHT_CHARS = 37;

constexpr WindowMenuPlace PLACE = {TEXT_MENU_HEAD, MENU_WIDTH, HEAD_LEFT_CHARS, HEAD_RIGHT_CHARS};
constexpr WindowMenuEntry ITEMS[] = {{TEXT_LOCK_TO_LAST, CMD_LOCK_TO_LAST, TEXT_LOCK_SHORTCUT, uint16_t(keyF(10))}};
constexpr int ITEM_COUNT = int(sizeof ITEMS / sizeof ITEMS[0]);

MenuItem items[ITEM_COUNT];
MenuHead head;

}  // namespace

void buildLogMenu(const HostBlock* hb) {
    buildWindowMenu(hb, PLACE, ITEMS, ITEM_COUNT, MENU_ITEM_SELECTABLE, items, &head);
}

void showLockMark(LogCall& c) {
    bool locked = (c.view->flags & LOG_LOCK_TO_LAST) != 0;
    c.s->set_menu_item(CMD_LOCK_TO_LAST, locked ? MENU_ITEM_CHECKED : MENU_ITEM_SELECTABLE, "");
}

void installLogMenu(LogCall& c) {
    const HostServices& s = *c.s;
    s.set_window_menu(&head);
    showLockMark(c);
    s.set_menu_item(CMD_PRINT, MENU_ITEM_SELECTABLE, "");
    s.set_menu_item(CMD_DELETE, MENU_ITEM_SELECTABLE, "");
}

void removeLogMenu(LogCall& c) {
    const HostServices& s = *c.s;
    s.set_menu_item(CMD_PRINT, MENU_ITEM_UNAVAILABLE, "");
    s.set_menu_item(CMD_DELETE, MENU_ITEM_UNAVAILABLE, "");
    s.set_window_menu(nullptr);
}
