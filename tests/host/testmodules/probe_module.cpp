// A module for the host's tests. It writes what it is asked to do into the date labels of
// an object named TRACE (through the host's services only), so that a test can read the
// calls back in order. PROBE_STARTUP or PROBE_DESKTOP choose how it joins the host.
#include <cstdio>

#include "module/command_codes.h"
#include "module/module_frame.h"

#ifndef PROBE_NAME
#define PROBE_NAME "probe"
#endif

namespace {

int initialisations = 0;

void trace(HostBlock* hb, const char* what, unsigned value) {
    ObjectRecord* t = hb->services.find_object("TRACE");
    if (!t) t = hb->services.create_object("TRACE");
    if (!t) return;
    int n = 0;
    for (DateLabel* l = t->labels; l; l = l->next) n++;
    char text[LABEL_TEXT_SIZE + 1];
    std::snprintf(text, sizeof text, "%s:%s:%u", PROBE_NAME, what, value);
    hb->services.add_date_label(t, PackedDate(packDate(2000, 1, 1) + n), text);
}

// Start-up: leaves the desktop's restore command, as the real one does.
[[maybe_unused]] void startup(HostBlock* hb) {
    trace(hb, "start", initialisations);
    hb->commandCode = CMD_RESTORE_DESKTOP;
}

[[maybe_unused]] void restore(HostBlock* hb) {
    trace(hb, "cmd", hb->commandCode);
    hb->commandCode = CMD_REPAINT_DESKTOP;
}

[[maybe_unused]] void plain(HostBlock* hb) {
    trace(hb, "cmd", hb->commandCode);
    hb->commandCode = CMD_NONE;
}

// Leaves the command code as it found it: the host must not run it again.
[[maybe_unused]] void unchanged(HostBlock* hb) { trace(hb, "cmd", hb->commandCode); }

// 2 chains to 3, which asks for a repaint at the end of the call.
[[maybe_unused]] void chainFirst(HostBlock* hb) {
    trace(hb, "cmd", hb->commandCode);
    requestRepeat(hb, CMD_ARRANGE_ICONS);
}
[[maybe_unused]] void chainSecond(HostBlock* hb) {
    trace(hb, "cmd", hb->commandCode);
    hb->commandCode = CMD_NONE;
    requestRepaint();
}

// Asks the host to close the window it serves after its input loop.
[[maybe_unused]] void window(HostBlock* hb) {
    trace(hb, "window", hb->subEvent);
    if (hb->subEvent == SUB_EVENT_INPUT_LOOP) hb->commandCode = CMD_CLOSE_WINDOW;
}

void initialise(HostBlock*) { initialisations++; }

[[maybe_unused]] const CommandHandlerEntry HANDLERS[] = {
    {CMD_ABOUT, chainFirst},           {CMD_ARRANGE_ICONS, chainSecond}, {CMD_RESTORE_DESKTOP, restore},
    {CMD_SAVE_DESKTOP, plain},         {CMD_EXIT, plain},                {CMD_HELP, unchanged},
};

[[maybe_unused]] const CommandHandlerEntry STARTUP_HANDLERS[] = {{CMD_NONE, startup}};
#if defined(PROBE_STARTUP)
const ModuleDefinition PROBE = {PROBE_NAME, MODULE_KIND_STARTUP, false, STARTUP_HANDLERS, handlerCountOf(STARTUP_HANDLERS), nullptr, initialise};
#else
#if defined(PROBE_DESKTOP)
constexpr ModuleKind KIND = MODULE_KIND_DESKTOP;
#else
constexpr ModuleKind KIND = MODULE_KIND_ORDINARY;
#endif
const ModuleDefinition PROBE = {PROBE_NAME, KIND, true, HANDLERS, handlerCountOf(HANDLERS), window, initialise};
#endif

}  // namespace

TQ_MODULE_MAIN(PROBE)
