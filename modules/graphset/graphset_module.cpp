// The graph settings module: the dialogs of the active graph window's lines, line formats,
// grid lines, value axis and time axis, and its momentum window.
#include "graphset/graphset_dialogs.h"
#include "module/command_codes.h"
#include "module/module_frame.h"

namespace {

// Every command starts from a fresh working copy of the lines; the code is 0 on return.
void settingsCommand(HostBlock* hb) {
    uint8_t code = hb->commandCode;
    hb->commandCode = CMD_NONE;
    GraphsetCall c;
    if (!beginGraphsetCall(hb, &c)) return;
    switch (code) {
    case CMD_LINES: runLinesDialog(c); break;
    case CMD_LINE_FORMAT: runLineFormatDialog(c); break;
    case CMD_GRIDLINES: runGridlinesDialog(c); break;
    case CMD_VALUE_AXIS: runValueAxisDialog(c); break;
    case CMD_TIME_AXIS: runTimeAxisDialog(c); break;
    case CMD_MOMENTUM: runMomentumWindow(c); break;
    default: break;
    }
    hb->commandCode = CMD_NONE;
}

const CommandHandlerEntry HANDLERS[] = {
    {CMD_LINE_FORMAT, settingsCommand}, {CMD_GRIDLINES, settingsCommand}, {CMD_TIME_AXIS, settingsCommand},
    {CMD_LINES, settingsCommand},       {CMD_MOMENTUM, settingsCommand},  {CMD_VALUE_AXIS, settingsCommand},
};

}  // namespace

static const ModuleDefinition GRAPHSET = {"graphset", MODULE_KIND_ORDINARY, false, HANDLERS, 6, nullptr, nullptr};
TQ_MODULE_MAIN(GRAPHSET)
