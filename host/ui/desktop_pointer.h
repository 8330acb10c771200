// Pointer presses that belong to the host: on the menu bar, on window frames (close,
// minimise, zoom, move, resize), on inactive windows (raise) and on icons (restore on a
// double click, move by dragging, into the trashcan by dropping them on it).
#pragma once
#include <cstdint>

#include "module/host_block.h"

struct DesktopPress {
    uint8_t command;  // a command code to carry out, 0 for none
    bool forWindow;   // a press in the active window's client area: the window's loop takes it
    bool changed;     // the desktop changed: the window's input loop should end for a repaint
};

// Handles the pending press (and consumes it, unless it is for the window). inModule: a
// module handed the press over (host_click) from its input loop.
DesktopPress desktopPress(HostBlock* hb, bool inModule);

// The services host_click and close_requested.
void uiHostClick(void);
int uiCloseRequested(void);
