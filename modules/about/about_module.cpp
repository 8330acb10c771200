// The about-and-help module: the about box (command 2) and the help windows.
#include "about/about_box.h"
#include "about/help_window.h"
#include "module/command_codes.h"
#include "module/module_frame.h"

namespace {

const CommandHandlerEntry HANDLERS[] = {{CMD_ABOUT, aboutCommand}};
const ModuleDefinition ABOUT = {"about", MODULE_KIND_ORDINARY, false, HANDLERS, 1, helpWindow, nullptr};

}  // namespace

TQ_MODULE_MAIN(ABOUT)
