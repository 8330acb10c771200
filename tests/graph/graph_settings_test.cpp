#include <gtest/gtest.h>

#include <cstring>

#include "module/graph_settings.h"

TEST(GraphSettings, LineFormatFieldsRoundTrip) {
    struct Case {
        uint16_t word;
        uint8_t colour;
        bool visible, dataLabels, dateLabels;
        uint8_t pane, plotmark, style;
        bool spare;
    };
    const Case cases[] = {
        {0x0000, 0, false, false, false, 0, 0, 0, false},
        {0x000C, 4, true, false, false, 0, 0, 0, false},                    // red, visible
        {0x0018, 0, true, true, false, 0, 0, 0, false},                     // data labels
        {0x0020, 0, false, false, true, 0, 0, 0, false},                    // date labels
        {0x00C0, 0, false, false, false, 3, 0, 0, false},                   // pane 4
        {0x0700, 0, false, false, false, 0, 7, 0, false},                   // star mark
        {0x7000, 0, false, false, false, 0, 0, 7, false},                   // style 7
        {0xFFFF, 7, true, true, true, 3, 15, 7, true},
        {uint16_t(2 | 8 | (1 << 6) | (3 << 8) | (1 << 12)), 2, true, false, false, 1, 3, 1, false},
    };
    for (const Case& c : cases) {
        GraphLine l{};
        decodeLineFormat(c.word, &l);
        EXPECT_EQ(l.colour, c.colour) << c.word;
        EXPECT_EQ(l.visible, c.visible) << c.word;
        EXPECT_EQ(l.dataLabels, c.dataLabels) << c.word;
        EXPECT_EQ(l.dateLabels, c.dateLabels) << c.word;
        EXPECT_EQ(l.pane, c.pane) << c.word;
        EXPECT_EQ(l.plotmark, c.plotmark) << c.word;
        EXPECT_EQ(l.lineStyle, c.style) << c.word;
        EXPECT_EQ(l.spareBit, c.spare) << c.word;
        EXPECT_EQ(encodeLineFormat(l), c.word);
    }
}

TEST(GraphSettings, GraphLineInInfoKeepsFullFormulaAndZeroFill) {
    ObjectInfo info{};
    std::memset(info.graphLines[2].formula, 'X', GRAPH_FORMULA_SIZE);  // a full field, no NUL
    GraphLine l{};
    decodeGraphLine(info, 2, &l);
    EXPECT_EQ(std::strlen(l.formula), GRAPH_FORMULA_SIZE);
    std::strcpy(l.formula, "PRICE(AEX)");
    l.visible = true;
    encodeGraphLine(l, &info, 2);
    EXPECT_STREQ(reinterpret_cast<const char*>(info.graphLines[2].formula), "PRICE(AEX)");
    for (size_t i = 10; i < GRAPH_FORMULA_SIZE; i++) EXPECT_EQ(info.graphLines[2].formula[i], 0);
    EXPECT_EQ(info.graphLines[2].format, 0x0008);
    // An index outside the eight lines reads as an empty line and writes nothing.
    decodeGraphLine(info, 8, &l);
    EXPECT_EQ(l.formula[0], 0);
    encodeGraphLine(l, &info, -1);
}

TEST(GraphSettings, ScaleLabelFields) {
    ObjectInfo info{};
    std::memcpy(info.valueScales[1].text, "EUR\0\0\0", 6);
    info.valueScales[1].format = uint16_t(1 | (3 << 1) | 0x8000);
    ScaleLabel s{};
    decodeScaleLabel(info, 1, &s);
    EXPECT_STREQ(s.unit, "EUR");
    EXPECT_TRUE(s.unitAfter);
    EXPECT_EQ(s.decimals, 3);
    s.unitAfter = false;
    s.decimals = 7;
    encodeScaleLabel(s, &info, 1);
    EXPECT_EQ(info.valueScales[1].format, uint16_t((7 << 1) | 0x8000));
    // A damaged field without its NUL gives at most five characters.
    std::memset(info.valueScales[3].text, 'Z', 6);
    decodeScaleLabel(info, 3, &s);
    EXPECT_STREQ(s.unit, "ZZZZZ");
}

TEST(GraphSettings, FlagWordsRoundTripAndKeepForeignBits) {
    uint16_t display = uint16_t(1 | GRAPH_BOX | GRAPH_LEGEND | GRAPH_HORIZONTAL_MAJOR_GRID | (2 << 8) | (5 << 11) | (3u << 14));
    uint16_t graph = uint16_t(2 | GRAPH_USE_CURRENT_DATE | (1 << 3) | (2 << 5) | 0x0100);
    GraphFlags f{};
    decodeGraphFlags(display, graph, &f);
    EXPECT_TRUE(f.box);
    EXPECT_TRUE(f.legend);
    EXPECT_FALSE(f.autoDataLabels);
    EXPECT_TRUE(f.horizontalMajorGrid);
    EXPECT_FALSE(f.verticalMajorGrid);
    EXPECT_EQ(f.majorGridStyle, 2);
    EXPECT_EQ(f.minorGridStyle, 5);
    EXPECT_EQ(f.timeMajorTicks, TICK_CROSS);
    EXPECT_EQ(f.timeMinorTicks, TICK_OUTSIDE);
    EXPECT_TRUE(f.useCurrentDate);
    EXPECT_EQ(f.valueMajorTicks, TICK_INSIDE);
    EXPECT_EQ(f.valueMinorTicks, TICK_OUTSIDE);
    uint16_t d2 = 1, g2 = 0x0100;
    encodeGraphFlags(f, &d2, &g2);
    EXPECT_EQ(d2, display);
    EXPECT_EQ(g2, graph);
}
