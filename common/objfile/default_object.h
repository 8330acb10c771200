// The factory default object description: what a new object starts from (the start-up
// module puts it in the configuration record) and what the sample objects are written with.
// Kept in a header so the tools that link only the object-file library share it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "objfile/object_file.h"

// The number of days a new object's graph shows.
constexpr uint16_t FACTORY_NEW_OBJECT_LENGTH = 5;

namespace factory_object {

constexpr char CURRENCY[] = "f";
constexpr uint8_t PRECISION_BITS = 8;
constexpr uint8_t DECIMALS_SHOWN = 2;
constexpr uint16_t WARN_DIFFERENCE = 5;
constexpr uint8_t AXIS_LABEL_WIDTH = 6;
constexpr uint8_t DATE_LEVEL_AUTOMATIC = 0;
constexpr char FIRST_LINE_FORMULA[] = "PRICE(CUROBJ())";
constexpr uint16_t TICKS_CROSS = 3;
constexpr uint16_t GRID_STYLE = 1;
// Automatic data labels, box, vertical and horizontal major grid, grid line styles, time-axis major ticks.
constexpr uint16_t DISPLAY_FLAGS = (1u << 1) | (1u << 2) | (1u << 4) | (1u << 6) | (GRID_STYLE << 8) |
                                   (GRID_STYLE << 11) | (TICKS_CROSS << 14);
// Time-axis minor ticks, use current date, value-axis major and minor ticks.
constexpr uint16_t GRAPH_FLAGS = TICKS_CROSS | GRAPH_ENDS_TODAY | (TICKS_CROSS << 3) | (TICKS_CROSS << 5);
constexpr uint16_t LINE_VISIBLE = 1u << 3;
constexpr uint8_t LINE_COLOURS[GRAPH_LINE_COUNT] = {1, 4, 3, 4, 5, 6, 7, 0};
constexpr uint16_t SCALE_UNIT_AFTER = 1;
constexpr uint16_t SCALE_DECIMALS = 2;
constexpr const char* SCALE_UNITS[VALUE_SCALE_COUNT] = {"f", "%", "", ""};
constexpr uint16_t SCALE_FORMATS[VALUE_SCALE_COUNT] = {SCALE_DECIMALS << 1, SCALE_UNIT_AFTER | (SCALE_DECIMALS << 1),
                                                       SCALE_DECIMALS << 1, SCALE_DECIMALS << 1};

inline void copyText(void* field, size_t width, const char* text) {
    std::memset(field, 0, width);
    size_t n = std::strlen(text);
    std::memcpy(field, text, n < width ? n : width - 1);
}

}  // namespace factory_object

// The factory default object description; `firstDate` is the first day of the calendar.
inline void factoryDefaultObject(ObjectInfo* info, PackedDate firstDate) {
    namespace fo = factory_object;
    *info = ObjectInfo{};
    info->type = 0;
    fo::copyText(info->currency, sizeof info->currency, fo::CURRENCY);
    info->precisionBits = fo::PRECISION_BITS;
    info->reserved151 = fo::DATE_LEVEL_AUTOMATIC;  // the graph's date level
    info->leftLabelWidth = fo::AXIS_LABEL_WIDTH;
    info->rightLabelWidth = fo::AXIS_LABEL_WIDTH;
    info->decimalsShown = fo::DECIMALS_SHOWN;
    info->warnDifference = fo::WARN_DIFFERENCE;
    info->displayFlags = fo::DISPLAY_FLAGS;
    info->graphFlags = fo::GRAPH_FLAGS;
    info->graphFirstDate = firstDate;
    // A new object sets its own graph period; the template's length is that of a new object.
    info->graphLength = FACTORY_NEW_OBJECT_LENGTH;
    for (size_t i = 0; i < GRAPH_LINE_COUNT; i++) info->graphLines[i].format = fo::LINE_COLOURS[i];
    fo::copyText(info->graphLines[0].formula, GRAPH_FORMULA_SIZE, fo::FIRST_LINE_FORMULA);
    info->graphLines[0].format |= fo::LINE_VISIBLE;
    for (size_t i = 0; i < VALUE_SCALE_COUNT; i++) {
        fo::copyText(info->valueScales[i].text, VALUE_SCALE_TEXT_SIZE, fo::SCALE_UNITS[i]);
        info->valueScales[i].format = fo::SCALE_FORMATS[i];
    }
}
