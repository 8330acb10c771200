// The screen side's entries of the service table.
#pragma once
#include "module/services.h"

// Fills every drawing, pointer, keyboard-wait, window-frame, menu, dialog-control, progress,
// sound, clipboard and print entry with the screen's implementations. Call after the host's
// own table has been filled.
void uiFillServices(HostServices* s);
