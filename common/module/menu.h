// The menu records: the main menu that start-up builds and the menu head of a window.
#pragma once
#include <cstdint>

// Item states.
constexpr uint8_t MENU_ITEM_SELECTABLE = 0;
constexpr uint8_t MENU_ITEM_UNAVAILABLE = 1;
constexpr uint8_t MENU_ITEM_SEPARATOR = 4;
// State bit shown as a check mark in front of the text (with 0 selectable, with 1 unavailable).
constexpr uint8_t MENU_ITEM_CHECKED = 2;

constexpr int MENU_ITEM_TEXT_SIZE = 26;      // up to 25 characters
constexpr int MENU_SHORTCUT_TEXT_SIZE = 12;
constexpr int MENU_TITLE_SIZE = 16;

struct MenuItem {
    char text[MENU_ITEM_TEXT_SIZE];
    uint8_t command;    // the code that choosing the item leaves in the host block
    char shortcut[MENU_SHORTCUT_TEXT_SIZE];
    uint8_t state;
    uint16_t key;       // short-cut key code, 0 for none
    MenuItem* subItems; // optional sub-menu
    uint8_t subCount;
};

struct MenuHead {
    char title[MENU_TITLE_SIZE];
    uint8_t width;       // pull-down width in characters
    int16_t left, right; // extent on the menu bar in pixels
    uint8_t itemCount;   // separators included
    MenuItem* items;
    MenuHead* next;      // the next head of the menu bar
};
