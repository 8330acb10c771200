// The thirteen modules, in the order the host starts them (start-up first).
#pragma once
#include <cstdint>

enum ModuleId : uint8_t {
    MODULE_STARTUP,
    MODULE_FILESTORE,
    MODULE_OBJECTS,
    MODULE_EDITOR,
    MODULE_GRAPH,
    MODULE_GRAPHSET,
    MODULE_PORTFOLIO,
    MODULE_TRANSFER,
    MODULE_RTPPLOG,
    MODULE_TTVIEW,
    MODULE_OPTIONS,
    MODULE_DESKTOP,
    MODULE_ABOUT,
    MODULE_COUNT,
};

// The module's name: its library is libtq-<name>.so.
const char* moduleName(ModuleId id);
// MODULE_COUNT for a name that is not a module's.
ModuleId moduleByName(const char* name);
