// Headless stand-ins for the services that draw, run dialogs or follow the pointer. The
// screen work replaces this file and screen_stubs.cpp with the real ones.
#pragma once
#include "module/services.h"

// Fills the drawing, window-frame, pointer, sound, dialog-control and progress entries of
// the table.
void fillScreenServices(HostServices* s);
// The button place that a headless message box chooses: the default ("+"), else the sole
// ("|"), else the cancelling ("-") button, else the last place in use; 3 when none is.
int defaultMessageButton(const char* const buttons[4]);
