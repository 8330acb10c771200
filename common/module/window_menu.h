// A window's menu head and its items filled from a table of fixed entries, so that every
// module builds its menu records the same way.
#pragma once
#include <cstdint>

#include "module/host_block.h"
#include "module/menu.h"

// One item of a window menu; a command of 0 makes a separator.
struct WindowMenuEntry {
    const char* text;
    uint8_t command;
    const char* shortcut;
    uint16_t key;
};

// Where the head stands on the menu bar, in character columns, and how wide its pull-down is.
struct WindowMenuPlace {
    const char* title;
    uint8_t width;
    int leftColumn, rightColumn;
};

// Fills items[0..count) from the entries (each item in `state`, separators as separators) and
// the head over them, placed by the host block's character width. The records must outlive
// the menu's installation: the host keeps only the pointer.
void buildWindowMenu(const HostBlock* hb, const WindowMenuPlace& place, const WindowMenuEntry* entries, int count,
                     uint8_t state, MenuItem* items, MenuHead* head);
