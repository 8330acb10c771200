// The commands that the graph window carries out itself: trend lines, zoom, the period
// commands, Justify, the legend and the plot marks.
#pragma once
#include "graph/graph_call.h"

// Whether the code is one of the window's own commands.
bool isGraphCommand(uint8_t code);
// Carries out one of them: true when done (the screen brought up to date), false when it
// was refused (a period the calendar cannot serve up to today; the refusal signal given).
bool runGraphCommand(GraphCall& c, uint8_t code);
// Sets the pointer shape for the view: the trend-line cross over the plot while armed.
void setGraphPointer(GraphCall& c);
// The period up to today of n trading days: false (and the refusal signal) when the
// calendar does not reach n days after its start by today.
bool periodUpToToday(GraphCall& c, int n);
// Justify: the span of the loaded days that hold anything but an empty price.
void justifyPeriod(GraphCall& c);
