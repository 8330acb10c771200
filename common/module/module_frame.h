// The module frame that every module is built on: the start routine that checks the host
// block and joins the host, and the entry routine through which the host calls the module.
//
// A module describes itself in a ModuleDefinition and exports its start routine with
// TQ_MODULE_MAIN(definition). The host calls tq_module_main(2, {name, "SSSS:OOOO"}); a
// return of 0 means the module stays resident, 1 that it refused to start.
#pragma once
#include <cstdint>

#include "module/host_block.h"

constexpr char MODULE_VERSION[6] = "02.10";
constexpr int MODULE_EXIT_RESIDENT = 0;
constexpr int MODULE_EXIT_REFUSED = 1;
constexpr int HOST_ADDRESS_TEXT_SIZE = 10;  // "SSSS:OOOO" and the NUL

using CommandHandler = void (*)(HostBlock* hb);

struct CommandHandlerEntry {
    uint8_t code;
    CommandHandler handler;
};

// The number of entries of a handler table, for ModuleDefinition::handlerCount: the table
// gives its own count.
template <int N>
constexpr int handlerCountOf(const CommandHandlerEntry (&)[N]) {
    return N;
}

enum ModuleKind : uint8_t {
    MODULE_KIND_ORDINARY,  // registers in the common entry slot
    MODULE_KIND_STARTUP,   // registers in the start-up slot
    MODULE_KIND_DESKTOP,   // as ordinary, but its start does not test the argument count
};

struct ModuleDefinition {
    const char* name;
    ModuleKind kind;
    bool chainsCommands;  // dispatch again on the repeat flag; leave 68 on the repaint flag
    const CommandHandlerEntry* handlers;
    int handlerCount;
    // Called for a window call (command code 0 and a current record), or null.
    CommandHandler windowRoutine;
    // One-time initialisation after a successful start, or null.
    void (*initialise)(HostBlock* hb);
};

// The module's globals, refreshed from the host block at every call of the entry routine.
struct ModuleFrame {
    HostBlock* hostBlock;
    const ModuleDefinition* definition;
    uint16_t screenMaxX, screenMaxY;     // copies of the screen limits
    uint16_t screenWidth, screenHeight;  // limits + 1: the size in pixels
    uint8_t charWidth, charHeight, spacing;
    uint8_t repeatDispatch;  // a handler put the next command code into the block
    uint8_t repaintNeeded;   // leave 68 when the call ends
};
extern ModuleFrame moduleFrame;

// The 32-bit value of an address text: four upper-case hexadecimal digits, a colon, four
// more. Any other character in a digit place gives 0, the null address.
uint32_t parseHostAddress(const char* text);
// The text of a 32-bit address: "SSSS:OOOO" with upper-case digits.
void formatHostAddress(uint32_t address, char out[HOST_ADDRESS_TEXT_SIZE]);

// The start routine. Returns MODULE_EXIT_RESIDENT or MODULE_EXIT_REFUSED.
int moduleStart(const ModuleDefinition* definition, int argc, char** argv);
// The entry routine that the module registers.
void moduleEntry(void);
// For handlers of chaining modules: dispatch `code` next, or leave 68 at the end.
void requestRepeat(HostBlock* hb, uint8_t code);
void requestRepaint(void);

#define TQ_MODULE_MAIN(definition)                                                                    \
    extern "C" __attribute__((visibility("default"))) int tq_module_main(int argc, char** argv) { \
        return moduleStart(&(definition), argc, argv);                                            \
    }
