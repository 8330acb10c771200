// Creating the windows of the kinds, finding open ones and opening a window of a kind and
// name, reusing the open one.
#pragma once
#include <cstdint>

#include "module/host_block.h"

// The window name of a set: "<" name ">".
void setWindowName(const char* setName, char out[WINDOW_NAME_SIZE]);

// The open window (not a plain icon) of the kind and name, or null.
WindowRecord* findWindow(const HostBlock* hb, uint8_t kind, const char* name);

// A new window of the kind on `name` (ignored for the kinds with a fixed name), inserted in
// the window list: active and in its normal rectangle, or as an icon; either way its icon
// takes the next icon place.
// An unknown kind gives the "Invalid window" box; null when nothing was opened.
WindowRecord* createWindow(HostBlock* hb, uint8_t kind, const char* name, bool minimised);

// The window of the kind and name: the open one restored, minimised or brought to the front
// as asked, else a new one. An editor on an object that is not in memory is refused.
WindowRecord* openWindow(HostBlock* hb, uint8_t kind, const char* name, bool minimised);

// The plain icon of the trashcan, inserted in the window list; null without memory.
WindowRecord* createTrashcan(HostBlock* hb);

// The module pair of a kind from the host block's entry table: the host's icon handler for
// plain icons, an empty pair for a kind without an entry.
WindowEntry servingEntry(HostBlock* hb, const WindowRecord* w);
