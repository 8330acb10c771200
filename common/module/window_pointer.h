// A pointer event outside a window's own area handed to the host, which takes the frame, the
// menu bar and the other windows; the window's close control leaves the close command.
#pragma once
#include "module/host_block.h"

// The normal pointer shape, then the host's handling of the press. When that leaves no
// command code and the close control was used (1 or 2 from close_requested), the code becomes
// CMD_CLOSE_WINDOW. Returns what close_requested said, 0 when the host left a command.
int pointerToHost(HostBlock* hb);

// True when (x, y) lies in the rectangle from (x1, y1) to (x2, y2), edges included.
inline bool pointInside(int x, int y, int x1, int y1, int x2, int y2) {
    return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}
