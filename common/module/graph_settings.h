// The graph settings of an object: its eight graph lines with their line-format words, the
// four scale labels of the panes, and the bits of the display and graph flags that the
// graph reads. The one codec between the fields and their stored words, shared by the graph
// window and the graph settings dialogs.
#pragma once
#include <cstdint>

#include "objfile/object_file.h"

constexpr int GRAPH_MAX_PANES = 4;
constexpr int GRAPH_LINES = int(GRAPH_LINE_COUNT);
constexpr int GRAPH_FORMULA_MAX_CHARS = 40;  // what the lines dialog accepts
constexpr int SCALE_UNIT_SIZE = int(VALUE_SCALE_TEXT_SIZE);
constexpr int SCALE_UNIT_MAX_CHARS = 4;      // what the value axis dialog accepts

// Line colours.
enum GraphColour : uint8_t { GRAPH_BLACK, GRAPH_BLUE, GRAPH_GREEN, GRAPH_CYAN, GRAPH_RED, GRAPH_MAGENTA, GRAPH_BROWN, GRAPH_GRAY };

// One graph line: its formula and the fields of its line-format word.
struct GraphLine {
    char formula[GRAPH_FORMULA_SIZE + 1];  // always NUL-terminated
    uint8_t colour;      // 0-7
    bool visible;
    bool dataLabels;
    bool dateLabels;
    uint8_t pane;        // 0-3
    uint8_t plotmark;    // 0-15 (9-15 draw as 1)
    uint8_t lineStyle;   // 0-7
    bool spareBit;       // bit 15, kept as it was
};

// The scale label of a pane: its unit text and the format word's fields.
struct ScaleLabel {
    char unit[SCALE_UNIT_SIZE + 1];  // always NUL-terminated
    bool unitAfter;     // the unit goes after the number
    uint8_t decimals;   // 0-7, of the scale labels and the data labels
    uint16_t otherBits; // bits 4-15 of the format word, kept as they were
};

uint16_t encodeLineFormat(const GraphLine& line);
void decodeLineFormat(uint16_t format, GraphLine* line);
void decodeGraphLine(const ObjectInfo& info, int index, GraphLine* out);
void encodeGraphLine(const GraphLine& line, ObjectInfo* info, int index);

uint16_t encodeScaleFormat(const ScaleLabel& label);
void decodeScaleFormat(uint16_t format, ScaleLabel* label);
void decodeScaleLabel(const ObjectInfo& info, int pane, ScaleLabel* out);
void encodeScaleLabel(const ScaleLabel& label, ObjectInfo* info, int pane);

// Date levels of the time axis.
enum DateLevel : uint8_t { DATE_LEVEL_AUTOMATIC, DATE_LEVEL_DAY, DATE_LEVEL_WEEK, DATE_LEVEL_MONTH, DATE_LEVEL_YEAR };
// Tick-mark codes.
enum TickMark : uint8_t { TICK_INVISIBLE, TICK_INSIDE, TICK_OUTSIDE, TICK_CROSS };

// Display flags (bit 0 belongs to the object itself).
constexpr uint16_t GRAPH_AUTO_DATA_LABELS = 1u << 1;
constexpr uint16_t GRAPH_BOX = 1u << 2;
constexpr uint16_t GRAPH_LEGEND = 1u << 3;
constexpr uint16_t GRAPH_VERTICAL_MAJOR_GRID = 1u << 4;
constexpr uint16_t GRAPH_VERTICAL_MINOR_GRID = 1u << 5;
constexpr uint16_t GRAPH_HORIZONTAL_MAJOR_GRID = 1u << 6;
constexpr uint16_t GRAPH_HORIZONTAL_MINOR_GRID = 1u << 7;
// Graph flags.
constexpr uint16_t GRAPH_USE_CURRENT_DATE = GRAPH_ENDS_TODAY;

// The graph's settings in the two flag words, as fields.
struct GraphFlags {
    bool autoDataLabels, box, legend;
    bool verticalMajorGrid, verticalMinorGrid, horizontalMajorGrid, horizontalMinorGrid;
    uint8_t majorGridStyle, minorGridStyle;  // 0-7
    uint8_t timeMajorTicks, timeMinorTicks;  // TickMark
    uint8_t valueMajorTicks, valueMinorTicks;
    bool useCurrentDate;
};
void decodeGraphFlags(uint16_t displayFlags, uint16_t graphFlags, GraphFlags* out);
// Writes the fields into the two words, keeping the bits that are not the graph's.
void encodeGraphFlags(const GraphFlags& f, uint16_t* displayFlags, uint16_t* graphFlags);
// The date level byte, stored in the byte after precisionBits.
inline uint8_t graphDateLevel(const ObjectInfo& info) { return info.reserved151; }
inline void setGraphDateLevel(ObjectInfo* info, uint8_t level) { info->reserved151 = level; }
