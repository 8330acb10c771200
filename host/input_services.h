// The keyboard queue, the menu records the host keeps (main menu and window menu), and the
// pointer tests: the input services that do not draw.
#pragma once
#include <cstdint>

#include "module/menu.h"

// Adds a key at the end of the queue; false when the queue is full.
bool pushKey(uint16_t key);
bool keyWaiting(void);
void clearKeys(void);
// True once the input source has said that the input has ended.
bool inputHasEnded(void);
void resetInputState(void);

int hostGetKey(int peek);
void hostHostKey(void);
// The command code of a short-cut key in the window menu or the main menu (selectable items
// only), or 0.
uint8_t shortcutCommand(uint16_t key);
void hostSetWindowMenu(MenuHead* menu);
MenuHead* windowMenu(void);
void hostSetMenuItem(int command, int state, const char* text);
int hostPointInRect(int x1, int y1, int x2, int y2, int px, int py);
int hostPointInWindow(int x1, int y1, int x2, int y2);
int hostLastClickIn(int x1, int y1, int x2, int y2);
void hostToggleEndMode(void);
