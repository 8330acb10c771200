// Where the parts of an editor window lie: the toolbox strip, the date column, the label
// column, the price columns, the entry line and its value field, in pixels.
#pragma once
#include <cstdint>

struct LayoutInput {
    int left, top, right, bottom;  // the window's rectangle
    int charWidth, charHeight, lineSpacing;
    int bottomBand, rightBand;     // the scroll-bar bands
    int dateTextWidth;             // pixels of a date in the format in use
    bool toolbox;
    bool showLabels;
    int rowCount, topRow;
    int elementCount, leftColumn;
};

struct GridLayout {
    int clientLeft, clientTop, clientRight, clientBottom;
    int toolboxLeft, toolboxRight;  // equal when there is no toolbox
    int dateLeft, dateWidth;
    int labelLeft, labelWidth;      // width 0 when the labels are hidden
    int priceLeft, columnWidth;
    int rowHeight;
    int entryTop, headingTop, firstRowTop;
    int valueFieldLeft;             // 20 characters wide
    int nameLeft;                   // the cursor column's object name on the entry line
    int choiceLeft;                 // the choice list beside the value field
    int visibleRows, visibleColumns;
    int pageRows, pageColumns;      // rows and columns that fit, whatever the set holds
};

constexpr int VALUE_FIELD_CHARS = 20;
constexpr int PRICE_COLUMN_CHARS = 15;

GridLayout computeLayout(const LayoutInput& in);
// True when the value field and 23 characters do not fit in the client area: the short date
// format is to be used.
bool needsShortDates(const GridLayout& g, int charWidth);
// The short date-format pair made from the General one.
uint16_t shortDateWord0(uint16_t generalWord0);
uint16_t shortDateWord1(uint16_t generalWord1);

int rowTop(const GridLayout& g, int visibleRow);
int columnLeft(const GridLayout& g, int visibleColumn);
