// Where windows and icons go: the minimum sizes of the kinds, the normal rectangles of new
// windows, the icon cells and the arrangement of icons, all from the metrics of the host
// block.
#pragma once
#include <cstdint>

#include "module/host_block.h"

struct MinimumSize {
    uint16_t height;
    uint16_t width;
};
MinimumSize minimumSize(const HostBlock* hb, uint8_t kind);
// The normal rectangle of a new window of the kind.
WindowRect normalPlacement(const HostBlock* hb, uint8_t kind);

// An icon cell: the icon with its name line.
int iconCellWidth(const HostBlock* hb);
int iconCellHeight(const HostBlock* hb);
WindowRect iconCellAt(const HostBlock* hb, int left, int top);
// The first icon place in the order of the arrange setting that neither an icon on the
// desktop nor the icon place of an open window covers (the top left place below the menu bar
// when all are taken).
WindowRect nextIconPlace(const HostBlock* hb);

// The plain icon of the trashcan, or null.
WindowRecord* findTrashcan(const HostBlock* hb);
// Arrange icons: the trashcan to the back of the list and into its corner, then every other
// window's icon on the grid of the arrange setting; minimised windows move with their icons.
void arrangeIcons(HostBlock* hb);
