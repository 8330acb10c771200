// The objects module: creating objects, sets and portfolios, object properties and sets.
#include "module/command_codes.h"
#include "module/module_frame.h"
#include "objects/objects_commands.h"

static const CommandHandlerEntry HANDLERS[] = {
    {CMD_NEW, onNew},
    {CMD_OBJECT_PROPERTIES, onObjectProperties},
    {CMD_SETS, onSets},
};
static const ModuleDefinition OBJECTS = {"objects", MODULE_KIND_ORDINARY, true, HANDLERS, handlerCountOf(HANDLERS), nullptr, nullptr};
TQ_MODULE_MAIN(OBJECTS)
