// Drawing a graph window: the full redraw in its order and the partial redraws that the
// input loop uses (toolbox, one trend line, zoom marks).
#pragma once
#include "graph/graph_call.h"
#include "graph/plot_marks.h"

// The full redraw: the client area cleared, frame, title, toolbox and period bar, scaling
// pass, value axes, time axis, lines, trend lines, zoom marks, legend and status field.
void drawGraph(GraphCall& c);
// The scaling pass alone: every line's series, its High, Low and Last, and the pane scales
// stored in the view.
void scaleGraph(GraphCall& c);
// The lines alone, from the series of the scaling pass.
void drawLines(GraphCall& c);
void drawToolbox(GraphCall& c);
// Trend line `index` in exclusive-or (drawing it twice removes it).
void drawTrendLine(GraphCall& c, int index);
// Zoom mark 1 and/or 2, when set, in exclusive-or.
void drawZoomMarks(GraphCall& c, bool first, bool second);
// The rectangles of the toolbox buttons (k = 1 ... 5) and of the period-bar fields
// (k = 1 ... 6).
void toolButtonRect(const GraphCall& c, int k, int* x1, int* y1, int* x2, int* y2);
void periodFieldRect(const GraphCall& c, int k, int* x1, int* y1, int* x2, int* y2);
// Number text with `decimals` decimals, through the host's number formatting.
void formatNumber(const HostServices& s, double v, int decimals, char* buffer);
