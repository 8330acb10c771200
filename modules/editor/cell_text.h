// What a cell of the grid, the value field and the label column show, by the same rules
// for painting, the entry line and price entry.
#pragma once
#include <cstdint>

#include "module/records.h"
#include "module/services.h"
#include "objfile/price.h"

constexpr int CELL_TEXT_SIZE = 80;
constexpr int CELL_TEXT_MAX = 14;  // characters of a price text in a 15-character column

// The index of grid row `row` in the object's price array (may lie outside it).
int32_t priceIndex(const ObjectSet* set, const ObjectRecord* object, int row);
bool indexInside(const ObjectRecord* object, int32_t index);
// Loaded, inside the data and not empty (N/A and N/T count as filled).
bool cellFilled(const ObjectRecord* object, int32_t index);

// The common format of a column's price texts over the visible rows.
struct ColumnFormat {
    int decimals;  // decimals shown
    int width;     // W: the length of the largest visible price's number
};
ColumnFormat columnFormat(const HostServices& s, const ObjectSet* set, const ObjectRecord* object, int topRow,
                          int visibleRows);

// The text of a price cell (without centring); empty for a blank cell.
void cellText(const HostServices& s, const ObjectRecord* object, int32_t index, ColumnFormat f,
              char out[CELL_TEXT_SIZE]);
// The value field's text of a price cell: all the decimals the precision holds.
void valueFieldText(const HostServices& s, const ObjectRecord* object, int32_t index, char out[CELL_TEXT_SIZE]);
// The object's label for a date, or null.
const DateLabel* findLabel(const ObjectRecord* object, PackedDate date);
