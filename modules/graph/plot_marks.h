// The plot marks of graph lines, drawn by the graph window on its points and legend and by
// the line format dialog as the samples of its choice.
#pragma once
#include "module/services.h"

// Mark `code` (0 none; 1 and 9 to 15 a filled square, 2 to 8 the other shapes) around (x, y)
// in `colour`; leaves drawing mode 1 and colour 0.
void drawPlotMark(const HostServices& s, int code, int colour, int x, int y);
