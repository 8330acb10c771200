// The window-opening dialog: a kind, and for editor, graph and portfolio the names to open
// from the lists of objects, sets, portfolios and open windows of that kind.
#pragma once
#include <cstdint>

#include "module/host_block.h"

struct DialogKind {
    const char* label;  // radio item text with its Alt letter
    uint8_t kind;
    uint16_t altKey;
    bool objectsAndSets;  // the "Objects:" and "Sets:" lists
    bool portfolios;      // the "Portfolios:" list
};
constexpr int DIALOG_KIND_COUNT = 5;
extern const DialogKind DIALOG_KINDS[DIALOG_KIND_COUNT];

constexpr int DIALOG_LIST_COUNT = 4;
enum DialogList : uint8_t { LIST_OBJECTS, LIST_SETS, LIST_PORTFOLIOS, LIST_WINDOWS };
constexpr uint16_t DIALOG_ENTRY_SIZE = 1 + WINDOW_NAME_SIZE;  // mark, name

struct WindowDialog {
    int kindIndex;
    bool minimised;                         // "Open minimized"
    ListControl lists[DIALOG_LIST_COUNT];   // an empty list when the kind does not show it
};

// Fills the lists of the chosen kind from the host's lists, each ordered with list_sort;
// false (lists empty) when memory is short.
bool buildDialogLists(HostBlock* hb, WindowDialog* d);
void freeDialogLists(HostBlock* hb, WindowDialog* d);
// "&Select all": marks every entry of the lists shown.
void selectAllEntries(WindowDialog* d);
// Ok: opens, restores, minimises or raises a window of the kind for every marked name.
void openMarkedWindows(HostBlock* hb, const WindowDialog* d);

// The dialog on the screen, until Ok or Cancel.
void runWindowDialog(HostBlock* hb);
