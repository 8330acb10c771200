// The graph window's input loop: the menu installed, the mouse (zoom marks, trend lines,
// toolbox and period bar, clicks for the host) and the keyboard, and the commands carried
// out in the loop.
#pragma once
#include "graph/graph_call.h"

void runGraphLoop(GraphCall& c);
