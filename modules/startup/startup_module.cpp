// The start-up module: registered in the host block's start-up slot, called once.
#include "module/command_codes.h"
#include "module/module_frame.h"
#include "startup/startup_sequence.h"

namespace {

bool started = false;

// The host calls the start-up module exactly once; a further call changes nothing.
void startUp(HostBlock* hb) {
    if (started) return;
    started = true;
    runStartupSequence(hb);
}

const CommandHandlerEntry HANDLERS[] = {
    {CMD_NONE, startUp},
};

const ModuleDefinition STARTUP_MODULE = {
    "startup", MODULE_KIND_STARTUP, false, HANDLERS, handlerCountOf(HANDLERS), nullptr, nullptr,
};

}  // namespace

TQ_MODULE_MAIN(STARTUP_MODULE)
