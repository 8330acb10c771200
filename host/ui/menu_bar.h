// The menu bar: the heads of the main menu (built by start-up, or the host's own minimal
// menu until there is one) followed by the heads of the active window's menu; pull-downs with
// sub-menus, short-cut keys, item states and check marks.
#pragma once
#include <cstdint>

#include "module/host_block.h"

constexpr int MENU_HEADS_MAX = 16;

// The menu selection option of the configuration.
constexpr unsigned MENU_SELECTION_NORMAL = 0;
constexpr unsigned MENU_SELECTION_REPEAT_ITEM = 1;  // "Repeat 1": the last item chosen in a head
constexpr unsigned MENU_SELECTION_REPEAT_SUB = 2;   // "Repeat 2": and in its sub-menu

struct MenuBarHeads {
    MenuHead* heads[MENU_HEADS_MAX];
    int count;
};

// The heads in bar order, each with its place (window heads without one are placed after
// the last head on the left).
MenuBarHeads menuBarHeads(HostBlock* hb);
// The index of the head under a point of the menu bar, or -1.
int menuHeadAt(HostBlock* hb, const MenuBarHeads& bar, int x, int y);
// The head that Alt and a letter opens: the letter after "&" in its title, else its first
// letter. -1 when none.
int menuHeadOfLetter(const MenuBarHeads& bar, char letter);
// The item, in the whole menu and its sub-menus, with this short-cut key, or null.
MenuItem* menuItemOfKey(HostBlock* hb, uint16_t key);

void menuBarDraw(HostBlock* hb);
// Draws the part of the bar that the host block asks for, if any, and clears the request.
void menuBarDrawPending(HostBlock* hb);

enum MenuKeyResult : uint8_t {
    MENU_KEY_NOT_MINE,  // not a menu key
    MENU_KEY_COMMAND,   // a command was chosen (short-cut or menu)
    MENU_KEY_TAKEN,     // the key was used (menu closed without a choice, or refused with a beep)
};
// A key as the menu sees it: a short-cut key of an item (a selectable one gives its command,
// an unavailable one is refused with a beep), F10 or Alt and a head's letter (the menu opens).
MenuKeyResult menuKey(HostBlock* hb, uint16_t key, uint8_t* command);

// Runs the menu from a head until the user chooses an item or leaves it; the command code
// chosen, or 0. byPointer: the pointer button is held on the head.
uint8_t menuRun(HostBlock* hb, int head, bool byPointer);

// The services set_window_menu, set_menu_item and host_key.
void uiSetWindowMenu(MenuHead* menu);
void uiSetMenuItem(int command, int state, const char* text);
void uiHostKey(void);
