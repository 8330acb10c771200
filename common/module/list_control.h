// A list control of the dialogs: an array of fixed-size entries, each a mark byte (0 unmarked,
// 1 marked) followed by a NUL-terminated text and whatever bytes the caller keeps behind it.
#pragma once
#include <cstddef>
#include <cstdint>

struct ListControl {
    int16_t x1, y1, x2, y2;  // place on the screen
    uint8_t* entries;        // count entries of entrySize bytes
    uint16_t entrySize;
    uint16_t count;
    uint16_t top;            // first visible entry
    uint16_t cursor;         // selected entry
    uint8_t multiSelect;     // 1 when the user marks entries
    uint8_t flags;           // belongs to the host's list drawing
};

inline uint8_t* listEntry(ListControl* list, int i) { return list->entries + size_t(i) * list->entrySize; }
inline char* listEntryText(ListControl* list, int i) { return reinterpret_cast<char*>(listEntry(list, i) + 1); }

// A drop-down choice list or a radio group: item texts and the index of the chosen one.
struct ChoiceList {
    int16_t x, y;
    int16_t width;            // in characters
    uint16_t count;
    const char* const* items;
    uint16_t value;           // index of the chosen item
    uint8_t open;             // 1 while the list is dropped down
    uint8_t flags;            // belongs to the host's drawing
};
