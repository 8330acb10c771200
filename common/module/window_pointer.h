// What the input loops of the modules' windows share for the pointer: a point test, and a
// pointer event that the window does not take handed to the host.
#pragma once
#include "module/host_block.h"

// True when (x, y) lies in the rectangle from (x1, y1) to (x2, y2), edges included.
inline bool pointInside(int x, int y, int x1, int y1, int x2, int y2) {
    return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}

// The normal pointer, then the host's handling of the event; when that leaves no command and
// asks to close the window (1 or 2), command 34 is left for the host.
void handPointerToHost(HostBlock* hb);
