#include "rtpplog/log_menu.h"

#include <cstring>

#include "module/command_codes.h"
#include "module/key_codes.h"
#include "rtpplog/log_texts.h"

namespace {

constexpr uint8_t MENU_WIDTH = 20;
constexpr int HEAD_LEFT_CHARS = 32, HEAD_RIGHT_CHARS = 37;

MenuItem items[1];
MenuHead head;

}  // namespace

void buildLogMenu(const HostBlock* hb) {
    MenuItem& it = items[0];
    it = MenuItem{};
    std::strncpy(it.text, TEXT_LOCK_TO_LAST, MENU_ITEM_TEXT_SIZE - 1);
    std::strncpy(it.shortcut, TEXT_LOCK_SHORTCUT, MENU_SHORTCUT_TEXT_SIZE - 1);
    it.command = CMD_LOCK_TO_LAST;
    it.key = uint16_t(keyF(10));
    it.state = MENU_ITEM_SELECTABLE;
    head = MenuHead{};
    std::strncpy(head.title, TEXT_MENU_HEAD, MENU_TITLE_SIZE - 1);
    head.width = MENU_WIDTH;
    head.left = int16_t(HEAD_LEFT_CHARS * hb->charWidth);
    head.right = int16_t(HEAD_RIGHT_CHARS * hb->charWidth);
    head.itemCount = 1;
    head.items = items;
    head.next = nullptr;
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
