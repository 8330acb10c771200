// The six commands of the graph settings module, each on the active graph window's object.
#pragma once
#include "graphset/graphset_frame.h"

void runLinesDialog(GraphsetCall& c);
void runLineFormatDialog(GraphsetCall& c);
void runGridlinesDialog(GraphsetCall& c);
void runValueAxisDialog(GraphsetCall& c);
void runTimeAxisDialog(GraphsetCall& c);
void runMomentumWindow(GraphsetCall& c);
