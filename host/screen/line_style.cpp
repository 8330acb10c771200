#include "host/screen/line_style.h"

const LineStyle LINE_STYLES[LINE_STYLE_COUNT] = {
    {"solid", 0xFFFF, 1},
    {"dotted", 0xCCCC, 1},
    {"centre", 0xFC78, 1},
    {"dashed", 0xF8F8, 1},
    {"long dashed", 0xFFC0, 1},
    {"dash dot", 0xFCC0, 1},
    {"sparse dotted", 0x8888, 1},
    {"thick", 0xFFFF, 3},
};
