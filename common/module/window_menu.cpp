#include "module/window_menu.h"

#include <cstring>

void buildWindowMenu(const HostBlock* hb, const WindowMenuPlace& place, const WindowMenuEntry* entries, int count,
                     uint8_t state, MenuItem* items, MenuHead* head) {
    for (int i = 0; i < count; i++) {
        MenuItem& it = items[i];
        it = MenuItem{};
        std::strncpy(it.text, entries[i].text, MENU_ITEM_TEXT_SIZE - 1);
        std::strncpy(it.shortcut, entries[i].shortcut, MENU_SHORTCUT_TEXT_SIZE - 1);
        it.command = entries[i].command;
        it.key = entries[i].key;
        it.state = entries[i].command ? state : MENU_ITEM_SEPARATOR;
    }
    *head = MenuHead{};
    std::strncpy(head->title, place.title, MENU_TITLE_SIZE - 1);
    head->width = place.width;
    head->left = int16_t(place.leftColumn * hb->charWidth);
    head->right = int16_t(place.rightColumn * hb->charWidth);
    head->itemCount = uint8_t(count);
    head->items = items;
    head->next = nullptr;
}
