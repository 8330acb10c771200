// The full redraw and the window's commands against a recording stand-in for the host:
// whatever damaged settings and views say, nothing divides by zero (floating-point division
// by zero traps here), nothing reads outside the loaded days (the sanitizers watch), and
// every line drawn stays inside the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "graph/graph_call.h"
#include "graph/graph_commands.h"
#include "graph/graph_draw.h"
#include "graph_host_stand_ins.h"
#include "objfile/extended_real.h"
#include "objfile/trading_calendar.h"

namespace {

struct Recorder {
    WindowRect window{};
    int lines = 0, outside = 0, texts = 0, beeps = 0;
    std::vector<std::string> textsDrawn;
};
Recorder rec;
using graph_stand_ins::objects;

void line(int x1, int y1, int x2, int y2) {
    rec.lines++;
    const WindowRect& w = rec.window;
    for (int x : {x1, x2})
        if (x < w.left || x > w.right) rec.outside++;
    for (int y : {y1, y2})
        if (y < w.top || y > w.bottom) rec.outside++;
}
void rect4(int x1, int y1, int x2, int y2) { line(x1, y1, x2, y2); }
void text(int, int, const char* t) {
    rec.texts++;
    rec.textsDrawn.push_back(t);
}
void formatted(int x, int y, const char* format, ...) {
    char buffer[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    text(x, y, buffer);
}
void int1(int) {}
void int5(int, int, int, int, int) {}
void image(int, int, const void*, int) {}
int graphMode = 0;
void setGraphMode(int m) { graphMode = m; }
int getGraphMode(void) { return graphMode; }
void noArgs(void) {}
void beep(void) { rec.beeps++; }
PackedDate todayDate = packDate(2024, 3, 15);
PackedDate today(void) { return todayDate; }
int dateLabelWidth = 64;
int dateWidth(const DateFormatPair*) { return dateLabelWidth; }
void noRange(int, int) {}

class Redraw : public ::testing::Test {
public:
    void SetUp() override {
        rec = Recorder{};
        objects.clear();
        dateLabelWidth = 64;
        HostServices& s = hb.services;
        s.draw_line = line;
        s.draw_rectangle = rect4;
        s.fill_rectangle = rect4;
        s.draw_text = text;
        s.draw_formatted = formatted;
        s.set_color = s.set_fill_color = s.set_text_align = s.set_line_style = s.set_draw_mode = s.set_write_mode = int1;
        s.hide_mouse = s.end_draw = int1;
        s.begin_draw = int5;
        s.set_pointer_area = int5;
        s.normal_pointer = noArgs;
        s.put_image = image;
        s.set_graph_text_mode = setGraphMode;
        s.get_graph_text_mode = getGraphMode;
        s.today = today;
        s.date_text_width = dateWidth;
        s.beep = beep;
        s.set_menu_item = [](int, int, const char*) {};
        s.mouse_x_range = s.mouse_y_range = noRange;
        useGraphHostStandIns(&hb);
        std::strcpy(object.name, "ABC");
        object.info.precisionBits = 8;
        object.info.leftLabelWidth = object.info.rightLabelWidth = 6;
        for (int i = 0; i < 40; i++) prices.push_back(Price((10 + i % 7) * 256));
        object.prices = prices.data();
        object.dayCount = uint16_t(prices.size());
        object.firstPos = calendarPosOnOrBefore(packDate(2024, 1, 1));
        object.info.graphFirstDate = packDate(2024, 1, 1);
        object.info.graphLength = 40;
        const char* formulas[8] = {"PRICE(CUROBJ())", "MOV(ABC,5)", "MO(ABC,1)", "RS(ABC,ABC)",
                                   "CONST(1e300)",    "HEDGE(ABC,ABC)", "EVAL(ABC,ABC,12)", "CONST(-1e300)"};
        for (int i = 0; i < 8; i++) {
            GraphLine l{};
            std::strcpy(l.formula, formulas[i]);
            l.visible = true;
            l.pane = uint8_t(i % 4);
            l.plotmark = uint8_t(i * 2);
            l.dataLabels = true;
            l.dateLabels = true;
            encodeGraphLine(l, &object.info, i);
        }
        object.info.displayFlags = 0xFFFE;
        object.info.graphFlags = 0xFFFB;  // everything but "use current date"
        objects["ABC"] = &object;
        window.kind = WINDOW_GRAPH;
        window.toolbox = 1;
        std::strcpy(window.name, "ABC");
        window.rect = {10, 30, 629, 449};
        window.data = &view;
        view = GraphView{};
        view.firstDay = view.seenBeginDate = object.info.graphFirstDate;
        view.daysShown = view.seenLength = object.info.graphLength;
        view.zoomMark1 = view.zoomMark2 = -1;
        hb.currentRecord = &window;
    }

    // One full redraw with division by zero trapped; the lines drawn outside the window.
    void redraw() {
        rec.window = window.rect;
        GraphCall c;
        ASSERT_TRUE(beginGraphCall(&hb, &c));
        feenableexcept(FE_DIVBYZERO);
        drawGraph(c);
        for (uint8_t code : {uint8_t(22), uint8_t(24), uint8_t(30), uint8_t(31), uint8_t(44), uint8_t(78)}) runGraphCommand(c, code);
        fedisableexcept(FE_DIVBYZERO);
        EXPECT_EQ(rec.outside, 0);
    }

    // One full redraw alone.
    void drawOnce() {
        rec.window = window.rect;
        GraphCall c;
        ASSERT_TRUE(beginGraphCall(&hb, &c));
        drawGraph(c);
        EXPECT_EQ(rec.outside, 0);
    }

    HostBlock hb{};
    WindowRecord window{};
    GraphView view{};
    ObjectRecord object{};
    std::vector<Price> prices;
};

TEST_F(Redraw, EverySettingAtOnceStaysInsideTheWindow) {
    redraw();
    EXPECT_GT(rec.lines, 100);
}

TEST_F(Redraw, DamagedViewsAndSettings) {
    struct Case {
        const char* what;
        void (*damage)(Redraw&);
    };
    const Case cases[] = {
        {"length 0", [](Redraw& t) { t.object.info.graphLength = 0; }},
        {"length 1", [](Redraw& t) { t.object.info.graphLength = 1; }},
        {"begin date not a date", [](Redraw& t) { t.object.info.graphFirstDate = 0xFFFF; }},
        {"begin date 0", [](Redraw& t) { t.object.info.graphFirstDate = 0; }},
        {"view of one day", [](Redraw& t) { t.view.daysShown = 1; }},
        {"view of no day", [](Redraw& t) { t.view.daysShown = 0; }},
        {"view's first day outside", [](Redraw& t) { t.view.firstDay = 3; }},
        {"view running past the calendar", [](Redraw& t) {
             t.view.firstDay = calendarDate(CALENDAR_DAYS - 10);
             t.view.daysShown = 65535;
         }},
        {"period at the very end", [](Redraw& t) {
             t.object.info.graphFirstDate = t.view.firstDay = t.view.seenBeginDate = calendarDate(CALENDAR_DAYS - 2);
             t.object.info.graphLength = t.view.daysShown = t.view.seenLength = 40000;
         }},
        {"marks beyond the days", [](Redraw& t) {
             t.view.zoomMark1 = 30000;
             t.view.zoomMark2 = -30000;
         }},
        {"marks the wrong way round", [](Redraw& t) {
             t.view.zoomMark1 = 20;
             t.view.zoomMark2 = 3;
         }},
        {"trend lines anywhere", [](Redraw& t) {
             for (int i = 0; i < GRAPH_TREND_LINE_COUNT; i++)
                 t.view.trendLines[i] = TrendLine{uint8_t(i * 37), 0, i % 2 ? NAN : 1e308, -1e308,
                                                  PackedDate(i + 1), calendarDate(CALENDAR_DAYS - 1)};
         }},
        {"trend line in the view", [](Redraw& t) {
             t.view.trendLines[0] = TrendLine{0, 0, 11, 15, packDate(2024, 1, 2), packDate(2024, 1, 30)};
         }},
        {"stored scales empty", [](Redraw& t) {
             for (int p = 0; p < GRAPH_MAX_PANES; p++) t.view.scaleMin[p] = t.view.scaleMax[p] = 5;
         }},
        {"huge label widths", [](Redraw& t) { t.object.info.leftLabelWidth = t.object.info.rightLabelWidth = 255; }},
        {"huge precision bits", [](Redraw& t) { t.object.info.precisionBits = 255; }},
        {"no prices", [](Redraw& t) {
             t.object.prices = nullptr;
             t.object.dayCount = 0;
         }},
        {"all empty", [](Redraw& t) {
             for (Price& p : t.prices) p = PRICE_EMPTY;
         }},
        {"one tiny window", [](Redraw& t) { t.window.rect = {0, 0, 40, 40}; }},
        {"no lines", [](Redraw& t) {
             for (int i = 0; i < GRAPH_LINES; i++) t.object.info.graphLines[i].format = 0;
         }},
        {"date level out of range", [](Redraw& t) { t.object.info.reserved151 = 200; }},
        {"formulas without ends", [](Redraw& t) {
             for (int i = 0; i < GRAPH_LINES; i++) std::memset(t.object.info.graphLines[i].formula, 'M', GRAPH_FORMULA_SIZE);
         }},
    };
    for (const Case& c : cases) {
        SetUp();
        c.damage(*this);
        redraw();
        EXPECT_EQ(rec.outside, 0) << c.what;
        if (HasFailure()) {
            ADD_FAILURE() << c.what;
            return;
        }
    }
}

TEST_F(Redraw, ShortPeriodDrawsOnlyItsMessage) {
    object.info.graphLength = 1;
    redraw();
    EXPECT_EQ(rec.textsDrawn, std::vector<std::string>{"Insufficient data"});
    SetUp();
    objects.clear();
    redraw();
    EXPECT_EQ(rec.textsDrawn, std::vector<std::string>{"Data not in memory"});
}

TEST_F(Redraw, TitleAndStatusTexts) {
    std::strcpy(object.info.description, "Alpha");
    object.info.decimalsShown = 1;
    redraw();
    ASSERT_FALSE(rec.textsDrawn.empty());
    bool title = false, status = false;
    for (const std::string& t : rec.textsDrawn) {
        title = title || t == "Alpha (0.15 year)";
        status = status || t.rfind("High: 16.0 Low: 10.0 Last: ", 0) == 0;
    }
    EXPECT_TRUE(title);
    EXPECT_TRUE(status);
}

TEST_F(Redraw, JustifyKeepsThePeriodInsideTheCalendar) {
    // The loaded days at the very end of the calendar, all empty.
    object.firstPos = CALENDAR_DAYS - 40;
    for (Price& p : prices) p = PRICE_EMPTY;
    object.info.graphFirstDate = view.firstDay = view.seenBeginDate = calendarDate(object.firstPos);
    rec.window = window.rect;
    GraphCall c;
    ASSERT_TRUE(beginGraphCall(&hb, &c));
    justifyPeriod(c);
    EXPECT_EQ(object.info.graphLength, 3);
    EXPECT_EQ(object.info.graphFirstDate, calendarDate(CALENDAR_DAYS - 3));
    EXPECT_TRUE(object.modified);
    // Prices only on the last day: still three days, ending with the calendar.
    prices.back() = Price(5 * 256);
    justifyPeriod(c);
    EXPECT_EQ(object.info.graphFirstDate, calendarDate(CALENDAR_DAYS - 3));
    // An ordinary span keeps its length.
    prices[10] = Price(5 * 256);
    justifyPeriod(c);
    EXPECT_EQ(object.info.graphFirstDate, calendarDate(CALENDAR_DAYS - 30));
    EXPECT_EQ(object.info.graphLength, 30);
}

TEST_F(Redraw, EmptyMiddlePaneScalesFromZeroToOne) {
    // Line 1 in pane 1, line 2 in pane 3, nothing in pane 2.
    for (int i = 0; i < GRAPH_LINES; i++) object.info.graphLines[i].format = 0;
    GraphLine l{};
    std::strcpy(l.formula, "PRICE(ABC)");
    l.visible = true;
    encodeGraphLine(l, &object.info, 0);
    std::strcpy(l.formula, "CONST(3)");
    l.pane = 2;
    encodeGraphLine(l, &object.info, 1);
    rec.window = window.rect;
    GraphCall c;
    ASSERT_TRUE(beginGraphCall(&hb, &c));
    EXPECT_EQ(c.g.panes, 3);
    drawGraph(c);
    EXPECT_EQ(view.scaleMin[1], 0);
    EXPECT_EQ(view.scaleMax[1], 1);
    EXPECT_EQ(c.ticks[1], 2);
    // Its one labelled tick, 1 with no decimals, stands on the right.
    EXPECT_EQ(std::count(rec.textsDrawn.begin(), rec.textsDrawn.end(), std::string("1")), 1);
    // A pane of equal values: 3 becomes 3 to 3.1 before the nice scale.
    EXPECT_LE(view.scaleMin[2], 3.0);
    EXPECT_GE(view.scaleMax[2], 3.1 - 1e-9);
    EXPECT_LT(view.scaleMax[2], 3.2);
}

// The dates drawn under the time axis (the stand-in writes them as dd/mm/yy).
std::vector<std::string> axisDates() {
    std::vector<std::string> dates;
    for (const std::string& s : rec.textsDrawn)
        if (s.size() == 8 && s[2] == '/' && s[5] == '/') dates.push_back(s);
    return dates;
}

TEST_F(Redraw, AutomaticDateLevelLabelsDaysOrYears) {
    // Labels two characters wide: 23 days in a wide window leave room for every day.
    dateLabelWidth = 16;
    window.rect = {0, 20, 1023, 767};
    object.info.graphLength = view.daysShown = view.seenLength = 23;
    drawOnce();
    EXPECT_EQ(axisDates().size(), 23u);
    // Several years: only the first day and the year changes.
    SetUp();
    dateLabelWidth = 16;
    std::vector<Price> many(1500, Price(20 * 256));
    prices = many;
    object.prices = prices.data();
    object.dayCount = uint16_t(prices.size());
    object.firstPos = calendarPosOnOrBefore(packDate(2019, 1, 1));
    object.info.graphFirstDate = view.firstDay = view.seenBeginDate = packDate(2019, 1, 1);
    object.info.graphLength = view.daysShown = view.seenLength = 1500;
    drawOnce();
    std::vector<std::string> dates = axisDates();
    ASSERT_EQ(dates.size(), 6u);  // 2019 to 2024
    EXPECT_EQ(dates[0], "01/01/19");
    EXPECT_EQ(dates[1], "01/01/20");
    EXPECT_EQ(dates[5], "01/01/24");
}

}  // namespace
