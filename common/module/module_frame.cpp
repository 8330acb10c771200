#include "module/module_frame.h"

#include "module/command_codes.h"

ModuleFrame moduleFrame;

// A handler that keeps asking for another round is stopped after this many.
constexpr int MAX_REPEATS = 256;

static int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

uint32_t parseHostAddress(const char* text) {
    if (!text) return 0;
    uint32_t value = 0;
    bool afterDigit = false;
    for (int i = 0; i < 9; i++) {
        char c = text[i];
        if (c == ':' && afterDigit) {
            afterDigit = false;
            continue;
        }
        int d = hexDigit(c);
        if (d < 0) return 0;
        value = (value << 4) | uint32_t(d);
        afterDigit = true;
    }
    return value;
}

void formatHostAddress(uint32_t address, char out[HOST_ADDRESS_TEXT_SIZE]) {
    static const char digits[] = "0123456789ABCDEF";
    int pos = 0;
    for (int shift = 28; shift >= 0; shift -= 4) {
        out[pos++] = digits[(address >> shift) & 15];
        if (shift == 16) out[pos++] = ':';
    }
    out[pos] = 0;
}

// A nonzero word that stands for the module's resident memory.
static uint16_t residentSegment() {
    uint16_t segment = uint16_t(reinterpret_cast<uintptr_t>(&moduleFrame) >> 4);
    return segment ? segment : 1;
}

int moduleStart(const ModuleDefinition* definition, int argc, char** argv) {
    if (!definition) return MODULE_EXIT_REFUSED;
    const char* argument = argc >= 2 && argv ? argv[1] : nullptr;
    HostBlock* hb = reinterpret_cast<HostBlock*>(uintptr_t(parseHostAddress(argument)));
    bool argumentsOk = definition->kind == MODULE_KIND_DESKTOP || argc == 2;
    if (!argumentsOk || !hb || hb->signature[0] != 'I' || hb->signature[1] != 'I' || hb->signature[2] != 'S')
        return MODULE_EXIT_REFUSED;

    moduleFrame.hostBlock = hb;
    moduleFrame.definition = definition;
    bool startup = definition->kind == MODULE_KIND_STARTUP;
    if (startup)
        hb->startupEntry = moduleEntry;
    else
        hb->entryRoutine = moduleEntry;

    bool sameVersion = hb->services.strcmp && hb->services.strcmp(hb->hostVersion, MODULE_VERSION) == 0;
    uint16_t segment = sameVersion ? residentSegment() : 0;
    if (startup)
        hb->startupSegment = segment;
    else
        hb->moduleSegment = segment;

    if (definition->initialise) definition->initialise(hb);
    return MODULE_EXIT_RESIDENT;
}

static void copyMetrics(const HostBlock* hb) {
    moduleFrame.screenMaxX = hb->screenMaxX;
    moduleFrame.screenMaxY = hb->screenMaxY;
    moduleFrame.screenWidth = uint16_t(hb->screenMaxX + 1);
    moduleFrame.screenHeight = uint16_t(hb->screenMaxY + 1);
    moduleFrame.charWidth = hb->charWidth;
    moduleFrame.charHeight = hb->charHeight;
    moduleFrame.spacing = hb->lineSpacing;
}

static void dispatchOnce(HostBlock* hb, const ModuleDefinition* def) {
    uint8_t code = hb->commandCode;
    for (int i = 0; i < def->handlerCount; i++) {
        if (def->handlers[i].code == code) {
            def->handlers[i].handler(hb);
            return;
        }
    }
    if (code == CMD_NONE && def->windowRoutine && hb->currentRecord) def->windowRoutine(hb);
}

void moduleEntry(void) {
    HostBlock* hb = moduleFrame.hostBlock;
    const ModuleDefinition* def = moduleFrame.definition;
    if (!hb || !def) return;
    copyMetrics(hb);
    moduleFrame.repeatDispatch = 0;
    moduleFrame.repaintNeeded = 0;
    for (int round = 0; round < MAX_REPEATS; round++) {
        moduleFrame.repeatDispatch = 0;
        dispatchOnce(hb, def);
        if (!def->chainsCommands || !moduleFrame.repeatDispatch) break;
    }
    if (def->chainsCommands && moduleFrame.repaintNeeded) hb->commandCode = CMD_REPAINT_DESKTOP;
}

void requestRepeat(HostBlock* hb, uint8_t code) {
    hb->commandCode = code;
    moduleFrame.repeatDispatch = 1;
}

void requestRepaint(void) { moduleFrame.repaintNeeded = 1; }
