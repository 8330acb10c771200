// The object file store module: loading and saving object, set and portfolio files.
#include "filestore/open_commands.h"
#include "filestore/save_commands.h"
#include "module/command_codes.h"
#include "module/module_frame.h"

namespace {

const CommandHandlerEntry HANDLERS[] = {
    {CMD_OPEN_PATH, commandOpenPath}, {CMD_OPEN, commandOpen}, {CMD_SAVE, commandSave},
    {CMD_SAVE_ALL, commandSaveAll},   {CMD_EXIT, commandExit},
};

const ModuleDefinition FILESTORE_MODULE = {
    "filestore", MODULE_KIND_ORDINARY, false, HANDLERS, handlerCountOf(HANDLERS), nullptr, nullptr,
};

}  // namespace

TQ_MODULE_MAIN(FILESTORE_MODULE)
