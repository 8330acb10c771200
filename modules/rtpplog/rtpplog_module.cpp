// The rtpplog module: serves the capture log windows and carries the "RTPP log" dialog.
#include "module/command_codes.h"
#include "module/module_frame.h"
#include "rtpplog/log_actions.h"
#include "rtpplog/log_dialog.h"
#include "rtpplog/log_loop.h"
#include "rtpplog/log_menu.h"
#include "rtpplog/log_paint.h"

namespace {

void start(HostBlock* hb) { buildLogMenu(hb); }

// A window call: draw (0), the frame as active (1) or as the window is (2), the loop (3).
void logWindow(HostBlock* hb) {
    LogCall c;
    if (!beginLogCall(hb, &c)) return;
    switch (hb->subEvent) {
    case SUB_EVENT_DRAW: drawLogWindow(c); break;
    case SUB_EVENT_FRAME_ACTIVE: drawLogFrame(c, true); break;
    case SUB_EVENT_FRAME: drawLogFrame(c, windowIsActive(c)); break;
    case SUB_EVENT_INPUT_LOOP: runLogLoop(c); break;
    default: break;
    }
}

// A window command that reaches the module outside the window's loop.
void logCommand(HostBlock* hb) {
    uint8_t code = hb->commandCode;
    const WindowRecord* w = static_cast<const WindowRecord*>(hb->currentRecord);
    LogCall c;
    if (w && w->kind == WINDOW_LOG && beginLogCall(hb, &c)) runLogCommand(c, code);
    hb->commandCode = CMD_NONE;
}

void logOptions(HostBlock* hb) {
    runLogOptionsDialog(hb);
    hb->commandCode = CMD_NONE;
}

const CommandHandlerEntry HANDLERS[] = {
    {CMD_COPY, logCommand},  {CMD_CUT, logCommand},          {CMD_DELETE, logCommand},
    {CMD_PRINT, logCommand}, {CMD_LOCK_TO_LAST, logCommand}, {CMD_LOG_OPTIONS, logOptions},
};
const ModuleDefinition RTPPLOG = {"rtpplog", MODULE_KIND_ORDINARY, false, HANDLERS, 6, logWindow, start};

}  // namespace

TQ_MODULE_MAIN(RTPPLOG)
