#include "editor/grid_layout.h"

#include <algorithm>

GridLayout computeLayout(const LayoutInput& in) {
    GridLayout g{};
    int w = in.charWidth, h = in.charHeight;
    g.clientLeft = in.left + 1;
    g.clientTop = in.top + 2 * h + 1;
    g.clientRight = in.right - 1;
    g.clientBottom = in.bottom - 1;
    g.rowHeight = h + in.lineSpacing;
    g.toolboxLeft = g.clientLeft;
    g.toolboxRight = in.toolbox ? g.toolboxLeft + 3 * w + 4 : g.toolboxLeft;
    g.dateLeft = g.toolboxRight + 1;
    g.dateWidth = in.dateTextWidth + w;
    g.labelLeft = g.dateLeft + g.dateWidth;
    g.labelWidth = in.showLabels ? 11 * w + w / 2 : 0;
    g.priceLeft = g.labelLeft + g.labelWidth;
    g.columnWidth = PRICE_COLUMN_CHARS * w;
    g.entryTop = g.clientTop + 2;
    g.nameLeft = g.dateLeft + g.dateWidth;
    g.valueFieldLeft = g.nameLeft + 9 * w;
    g.choiceLeft = g.valueFieldLeft + (VALUE_FIELD_CHARS + 2) * w;
    g.headingTop = g.entryTop + g.rowHeight + 4;
    g.firstRowTop = g.headingTop + g.rowHeight;
    int rowsFit = std::max(0, (in.bottom - g.firstRowTop - in.bottomBand - 1) / g.rowHeight);
    int columnsFit = g.columnWidth > 0 ? std::max(0, (in.right - g.priceLeft - in.rightBand - 1) / g.columnWidth) : 0;
    int rows = std::clamp(rowsFit, 0, std::max(0, in.rowCount - in.topRow));
    int columns = std::clamp(columnsFit, 0, std::max(0, in.elementCount - in.leftColumn));
    g.pageRows = rowsFit;
    g.pageColumns = columnsFit;
    g.visibleRows = rows;
    g.visibleColumns = columns;
    return g;
}

bool needsShortDates(const GridLayout& g, int charWidth) { return g.valueFieldLeft + 23 * charWidth > g.clientRight; }

uint16_t shortDateWord0(uint16_t generalWord0) { return uint16_t(0x0016 | (generalWord0 & 0x0600)); }
uint16_t shortDateWord1(uint16_t generalWord1) { return uint16_t(generalWord1 & 0x00FF); }

int rowTop(const GridLayout& g, int visibleRow) { return g.firstRowTop + visibleRow * g.rowHeight; }
int columnLeft(const GridLayout& g, int visibleColumn) { return g.priceLeft + visibleColumn * g.columnWidth; }
