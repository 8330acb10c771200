// The graph module: serves the object graph windows and the commands of their menu.
#include "graph/graph_commands.h"
#include "graph/graph_draw.h"
#include "graph/graph_loop.h"
#include "graph/graph_menu.h"
#include "module/command_codes.h"
#include "module/module_frame.h"

namespace {

void start(HostBlock* hb) { buildGraphMenu(hb); }

void graphWindow(HostBlock* hb) {
    GraphCall c;
    if (!beginGraphCall(hb, &c)) return;
    switch (hb->subEvent) {
    case SUB_EVENT_INPUT_LOOP: runGraphLoop(c); return;
    case SUB_EVENT_DRAW: drawGraph(c); return;
    default: return;
    }
}

// A graph command that reaches the module from the host (the window active, the loop not
// running).
void graphCommand(HostBlock* hb) {
    uint8_t code = hb->commandCode;
    hb->commandCode = CMD_NONE;
    WindowRecord* w = static_cast<WindowRecord*>(hb->currentRecord);
    if (!w || w->kind != WINDOW_GRAPH) return;
    GraphCall c;
    if (!beginGraphCall(hb, &c)) return;
    runGraphCommand(c, code);
}

const CommandHandlerEntry HANDLERS[] = {
    {CMD_REMOVE_TREND_LINE, graphCommand}, {CMD_TREND_LINE, graphCommand},  {CMD_CANCEL_ZOOM, graphCommand},
    {CMD_LAST_WEEK, graphCommand},         {CMD_LAST_MONTH, graphCommand},  {CMD_LAST_QUARTER, graphCommand},
    {CMD_LAST_HALF_YEAR, graphCommand},    {CMD_LAST_YEAR, graphCommand},   {CMD_ZOOM_IN, graphCommand},
    {CMD_ZOOM_OUT, graphCommand},          {CMD_JUSTIFY, graphCommand},     {CMD_LEGEND, graphCommand},
    {CMD_PLOT_MARKS, graphCommand},
};
const ModuleDefinition GRAPH = {"graph", MODULE_KIND_ORDINARY, false, HANDLERS, int(sizeof HANDLERS / sizeof HANDLERS[0]),
                                graphWindow, start};

}  // namespace

TQ_MODULE_MAIN(GRAPH)
