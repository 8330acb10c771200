// The host's record of a window or icon, and its 96-byte form in the desktop file.
#pragma once
#include <cstddef>
#include <cstdint>

// The routine by which the host reaches a module: its entry routine, called without
// arguments; what to do is in the host block (command code, current record, sub-event).
using ModuleEntry = void (*)(void);

// The pair of pointers that every window of a kind carries: the entry of the module that
// serves the kind, and a pointer that belongs to the host.
struct WindowEntry {
    ModuleEntry entry;
    void* host;
};

struct WindowRect {
    int16_t left, top, right, bottom;
};

// Window kinds.
constexpr uint8_t WINDOW_EDITOR = 1;
constexpr uint8_t WINDOW_GRAPH = 3;
constexpr uint8_t WINDOW_HELP = 6;
constexpr uint8_t WINDOW_LOG = 9;
constexpr uint8_t WINDOW_TELETEXT = 10;
constexpr uint8_t WINDOW_PORTFOLIO = 11;

// State bits.
constexpr uint8_t WINDOW_ACTIVE = 0x01;
constexpr uint8_t WINDOW_MINIMISED = 0x02;
constexpr uint8_t WINDOW_PLAIN_ICON = 0x08;

constexpr size_t WINDOW_NAME_SIZE = 11;
constexpr size_t WINDOW_CAPTION_SIZE = 32;
constexpr size_t WINDOW_RECORD_SIZE = 96;

struct WindowRecord {
    WindowRecord* next;
    WindowRecord* previous;
    uint8_t kind;
    uint8_t reserved9;
    uint8_t state;
    uint8_t toolbox;     // 1 when the window shows its toolbox
    uint8_t frameStyle;
    char name[WINDOW_NAME_SIZE];
    char caption[WINDOW_CAPTION_SIZE];
    WindowRect rect;         // current rectangle
    uint16_t minHeight;
    uint16_t minWidth;
    WindowRect normalRect;   // restored rectangle
    WindowRect iconRect;
    void* data;              // the kind's data block, from alloc_far; freed with the window
    WindowEntry module;      // taken from the host block's entry table by kind
};

// The kinds with their fixed texts and the size of their data block in the desktop file.
struct WindowKindEntry {
    uint8_t kind;
    const char* captionPrefix;  // the caption, or its beginning when followed by the name
    bool captionTakesName;
    const char* fixedName;      // null when the window is named after its object
    uint16_t dataSize;
    uint8_t frameStyle;
};
constexpr int WINDOW_KIND_COUNT = 6;
extern const WindowKindEntry WINDOW_KINDS[WINDOW_KIND_COUNT];
// The table entry of a kind, or null for a kind that does not exist.
const WindowKindEntry* findWindowKind(uint8_t kind);

// The 96-byte file form. Encoding writes the links, the data pointer and the module pair as
// 0: they mean nothing outside this run. Decoding fills every other field and leaves the
// links, the data pointer and the module pair of the record as they were.
void encodeWindowRecord(const WindowRecord& w, uint8_t out[WINDOW_RECORD_SIZE]);
void decodeWindowRecord(const uint8_t in[WINDOW_RECORD_SIZE], WindowRecord* w);
