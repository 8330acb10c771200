// The full redraw of a graph window at 1024x768 with eight visible lines (PRICE, MOV over 262
// days, MO, RS, CONST, a second PRICE, a second MOV and HEDGE) over 5,000 shown days,
// against computing the same eight series alone and against drawing the same line segments
// alone, on the same screen. The ratio line at the end gives redraw / (series + segments).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "graph/graph_call.h"
#include "graph/graph_draw.h"
#include "bench/common/bench_screen.h"
#include "bench/common/bench_services.h"
#include "objfile/extended_real.h"
#include "objfile/trading_calendar.h"
#include "tests/graph/graph_host_stand_ins.h"

namespace {

constexpr int SHOWN = 5000, LOADED = 5400;
constexpr CalendarPos FIRST_LOADED = 1000, FIRST_SHOWN = 1200;

bool recording = false;
struct Segment {
    int x1, y1, x2, y2;
};
std::vector<Segment> segments;

void line(int x1, int y1, int x2, int y2) {
    if (recording) segments.push_back({x1, y1, x2, y2});
    benchLine(x1, y1, x2, y2);
}
int graphMode = 0;
void setGraphMode(int m) { graphMode = m; }
int getGraphMode(void) { return graphMode; }
void putImage(int, int, const void*, int) {}

PackedDate today(void) { return calendarDate(FIRST_SHOWN + SHOWN); }
int dateWidth(const DateFormatPair*) { return 8 * 8; }

struct Fixture {
    HostBlock hb{};
    WindowRecord window{};
    GraphView view{};
    ObjectRecord a{}, b{};
    std::vector<Price> pa, pb;
    GraphCall call;

    Fixture() {
        benchScreenOpen(1024, 768);
        HostServices& s = hb.services;
        useBenchScreen(&s);
        s.draw_line = line;  // the segments recorded as they are drawn
        s.set_graph_text_mode = setGraphMode;
        s.get_graph_text_mode = getGraphMode;
        s.put_image = putImage;
        s.today = today;
        s.date_text_width = dateWidth;
        useGraphHostStandIns(&hb);
        for (int i = 0; i < LOADED; i++) {
            pa.push_back(Price((200 + 60 * std::sin(i / 40.0) + i / 50.0) * 256));
            pb.push_back(Price((100 + 20 * std::cos(i / 70.0) + (i % 7)) * 256));
        }
        pa[300] = PRICE_NT;
        pb[301] = PRICE_NA;
        setUpObject(&a, "AAA", pa);
        setUpObject(&b, "BBB", pb);
        const char* formulas[8] = {"PRICE(CUROBJ())", "MOV(CUROBJ(),YEAR())", "MO(CUROBJ(),WEEK())", "RS(AAA,BBB)",
                                   "CONST(100)",      "PRICE(BBB)",           "MOV(BBB,MONTH())",    "HEDGE(AAA,BBB)"};
        const uint8_t panes[8] = {0, 0, 1, 2, 2, 0, 0, 3};
        for (int i = 0; i < 8; i++) {
            GraphLine l{};
            std::strcpy(l.formula, formulas[i]);
            l.visible = true;
            l.colour = uint8_t(i % 7 + 1);
            l.pane = panes[i];
            encodeGraphLine(l, &a.info, i);
        }
        a.info.leftLabelWidth = a.info.rightLabelWidth = 7;
        a.info.displayFlags = uint16_t((1u << 2) | (1u << 3) | (1u << 4) | (1u << 6) | (3u << 14));
        a.info.graphFlags = uint16_t(3 | (3 << 3) | (3 << 5));
        a.info.graphFirstDate = calendarDate(FIRST_SHOWN);
        a.info.graphLength = SHOWN;
        std::strcpy(a.info.description, "Benchmark");
        window.kind = WINDOW_GRAPH;
        window.toolbox = 1;
        std::strcpy(window.name, "AAA");
        window.rect = {0, 20, 1023, 767};
        window.data = &view;
        view.zoomMark1 = view.zoomMark2 = -1;
        hb.currentRecord = &window;
        beginGraphCall(&hb, &call);
    }
    void setUpObject(ObjectRecord* o, const char* name, std::vector<Price>& prices) {
        std::strcpy(o->name, name);
        o->info.precisionBits = 8;
        o->info.decimalsShown = 2;
        o->prices = prices.data();
        o->dayCount = uint16_t(prices.size());
        o->firstPos = FIRST_LOADED;
        graph_stand_ins::objects[name] = o;
    }
    ~Fixture() { benchScreenClose(); }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_FullRedraw(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) drawGraph(f.call);
    state.counters["days"] = SHOWN;
}

void BM_SeriesAlone(benchmark::State& state) {
    Fixture& f = fixture();
    std::vector<double> values(SHOWN);
    for (auto _ : state) {
        for (const GraphLine& l : f.call.lines) {
            SeriesSpan s = computeSeries(&f.call.engine, l.formula, FIRST_SHOWN, SHOWN, values.data());
            benchmark::DoNotOptimize(s);
        }
        benchmark::ClobberMemory();
    }
}

void BM_SegmentsAlone(benchmark::State& state) {
    Fixture& f = fixture();
    drawGraph(f.call);
    segments.clear();
    recording = true;
    drawLines(f.call);
    recording = false;
    for (auto _ : state)
        for (const Segment& s : segments) benchLine(s.x1, s.y1, s.x2, s.y2);
    state.counters["segments"] = double(segments.size());
}

// MOV stays linear in the days shown: the same redraw's series with a period of 1 and of 2,620.
void BM_MovPeriod(benchmark::State& state) {
    Fixture& f = fixture();
    std::vector<double> values(SHOWN);
    std::string formula = "MOV(AAA," + std::to_string(state.range(0)) + ")";
    for (auto _ : state) {
        SeriesSpan s = computeSeries(&f.call.engine, formula.c_str(), FIRST_SHOWN + 200, SHOWN - 200, values.data());
        benchmark::DoNotOptimize(s);
    }
}

BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SeriesAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SegmentsAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MovPeriod)->Arg(1)->Arg(262)->Arg(2620)->Unit(benchmark::kMicrosecond);

// The three measured once more, side by side, for the ratio: the fastest of many rounds in
// the thread's own processor time, so that other work on the machine weighs as little as it
// can.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double secondsOf(void (*work)(Fixture&), int rounds) {
    Fixture& f = fixture();
    work(f);
    double best = 1e9;
    for (int i = 0; i < rounds; i++) {
        double start = threadSeconds();
        work(f);
        best = std::min(best, threadSeconds() - start);
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    static std::vector<double> values(SHOWN);
    if (segments.empty()) {  // the segments of one redraw's lines, when no benchmark recorded them
        Fixture& f = fixture();
        drawGraph(f.call);
        recording = true;
        drawLines(f.call);
        recording = false;
    }
    double redraw = secondsOf([](Fixture& f) { drawGraph(f.call); }, 200);
    double series = secondsOf(
        [](Fixture& f) {
            for (const GraphLine& l : f.call.lines) computeSeries(&f.call.engine, l.formula, FIRST_SHOWN, SHOWN, values.data());
        },
        200);
    double lines = secondsOf(
        [](Fixture&) {
            for (const Segment& s : segments) benchLine(s.x1, s.y1, s.x2, s.y2);
        },
        200);
    std::printf("redraw %.1f us, series %.1f us, segments %.1f us (%zu): redraw / (series + segments) = %.2f\n",
                redraw * 1e6, series * 1e6, lines * 1e6, segments.size(), redraw / (series + lines));
    return 0;
}
