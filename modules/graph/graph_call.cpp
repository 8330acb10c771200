#include "graph/graph_call.h"

#include <algorithm>

#include "objfile/extended_real.h"

namespace {

// Toolbox pictures when the host has no images of its own.
constexpr int DEFAULT_TOOL_WIDTH = 24, DEFAULT_TOOL_HEIGHT = 20;

const ObjectRecord* findObject(const char* name, void* context) {
    return static_cast<const HostServices*>(context)->find_object(name);
}
uint32_t percentChange(Price earlier, Price later, int bits, void* context) {
    return static_cast<const HostServices*>(context)->percent_change(earlier, later, bits);
}
long double parseReal(const char* text, void* context) {
    uint8_t real[EXTENDED_REAL_SIZE] = {};
    static_cast<const HostServices*>(context)->parse_real(text, real);
    return decodeExtendedReal(real);
}
int toInt(const char* text, void* context) { return static_cast<const HostServices*>(context)->atoi(text); }

void imageSize(const void* image, int* w, int* h) {
    *w = DEFAULT_TOOL_WIDTH;
    *h = DEFAULT_TOOL_HEIGHT;
    if (!image) return;
    const uint16_t* words = static_cast<const uint16_t*>(image);
    if (words[0] > 0 && words[0] < 200) *w = words[0];
    if (words[2] > 0 && words[2] < 200) *h = words[2];
}

void readSettings(GraphCall& c) {
    const ObjectInfo& info = c.object->info;
    for (int i = 0; i < GRAPH_LINES; i++) decodeGraphLine(info, i, &c.lines[i]);
    for (int p = 0; p < GRAPH_MAX_PANES; p++) decodeScaleLabel(info, p, &c.scales[p]);
    decodeGraphFlags(info.displayFlags, info.graphFlags, &c.flags);
}

// Marks and trend lines that a damaged desktop file may hold are made harmless.
void checkView(GraphCall& c) {
    GraphView& v = *c.view;
    int n = v.daysShown;
    if (v.zoomMark1 >= n || v.zoomMark1 < -1) v.zoomMark1 = -1;
    if (v.zoomMark2 >= n || v.zoomMark2 < -1) v.zoomMark2 = -1;
    if (v.zoomMark1 < 0 && v.zoomMark2 >= 0) v.zoomMark2 = -1;
    if (bothMarks(v) && v.zoomMark1 >= v.zoomMark2) v.zoomMark1 = v.zoomMark2 = -1;
}

// "Use current date": the period moves so that it ends today.
void followToday(GraphCall& c) {
    ObjectInfo& info = c.object->info;
    GraphView& v = *c.view;
    if (!c.flags.useCurrentDate || v.firstDay != info.graphFirstDate || v.daysShown != info.graphLength) return;
    int n = info.graphLength;
    CalendarPos today = positionOf(c, c.s->today());
    if (today < 0 || today < n) {  // the calendar does not reach n days after its start by today
        c.s->beep();
        return;
    }
    PackedDate begin = dateAt(c, today - (n - 1));
    if (begin == info.graphFirstDate) return;
    info.graphFirstDate = begin;
    v.firstDay = v.seenBeginDate = begin;
    v.daysShown = v.seenLength = uint16_t(n);
}

}  // namespace

FormulaEnv hostFormulaEnv(const HostServices* s) {
    return FormulaEnv{findObject, percentChange, parseReal, toInt, const_cast<HostServices*>(s)};
}

CalendarPos positionOf(const GraphCall& c, PackedDate date) {
    const PackedDate* p = c.s->calendar_position(date);
    if (!p || !c.hb->calendar) return -1;
    CalendarPos pos = CalendarPos(p - c.hb->calendar);
    return pos >= 0 && pos < CalendarPos(c.hb->calendarLength) ? pos : -1;
}

PackedDate dateAt(const GraphCall& c, CalendarPos pos) {
    if (pos < 0 || pos >= CalendarPos(c.hb->calendarLength) || !c.hb->calendar) return 0;
    return c.hb->calendar[pos];
}

bool viewDiffers(const GraphCall& c) {
    return c.view->firstDay != c.object->info.graphFirstDate || c.view->daysShown != c.object->info.graphLength;
}

int trendLineCount(const GraphView& v) {
    int n = 0;
    while (n < GRAPH_TREND_LINE_COUNT && v.trendLines[n].startDate != 0) n++;
    return n;
}

void showObjectPeriod(GraphCall& c) {
    GraphView& v = *c.view;
    v.firstDay = v.seenBeginDate = c.object->info.graphFirstDate;
    v.daysShown = v.seenLength = c.object->info.graphLength;
}

void setObjectPeriod(GraphCall& c, CalendarPos begin, int length) {
    int days = int(c.hb->calendarLength);
    length = std::clamp(length, 1, std::max(1, days));
    begin = std::clamp(begin, 0, std::max(0, days - length));
    c.object->info.graphFirstDate = dateAt(c, begin);
    c.object->info.graphLength = uint16_t(length);
    c.object->modified = 1;
    showObjectPeriod(c);
    c.view->zoomMark1 = c.view->zoomMark2 = -1;
    layOutGraph(c);
}

void layOutGraph(GraphCall& c) {
    c.state = GRAPH_READY;
    if (!c.object) {
        c.state = GRAPH_NO_DATA;
        return;
    }
    readSettings(c);
    ObjectInfo& info = c.object->info;
    GraphView& v = *c.view;
    if (info.graphLength < 2 || positionOf(c, info.graphFirstDate) < 0) {
        c.state = GRAPH_INSUFFICIENT;
        return;
    }
    // A view of fewer than two days or with a first day outside the calendar, from a damaged
    // desktop file, shows the object's period instead.
    if (v.daysShown < 2 || positionOf(c, v.firstDay) < 0) showObjectPeriod(c);
    c.firstShownPos = positionOf(c, v.firstDay);
    int left = int(c.hb->calendarLength) - c.firstShownPos;
    if (int(v.daysShown) > left) {
        if (left < 2) {
            c.state = GRAPH_INSUFFICIENT;
            return;
        }
        v.daysShown = uint16_t(left);
    }
    checkView(c);
    c.g = computeGraphLayout(c.m, info.leftLabelWidth, info.rightLabelWidth, paneCount(info), v.daysShown);
    int toolboxBottom = c.m.y1 + c.titleBar + 1 + 5 * (c.m.th + 2);
    if (c.g.W < 2 || c.g.Hp < 2 || (c.m.t && toolboxBottom > c.m.y2)) c.state = GRAPH_TOO_SMALL;
}

bool beginGraphCall(HostBlock* hb, GraphCall* call) {
    GraphCall& c = *call;
    c.hb = hb;
    c.s = &hb->services;
    c.window = static_cast<WindowRecord*>(hb->currentRecord);
    if (!c.window || c.window->kind != WINDOW_GRAPH || !c.window->data) return false;
    c.view = static_cast<GraphView*>(c.window->data);
    const HostServices& s = *c.s;
    int tw = 0, th = 0;
    imageSize(hb->graphToolboxImages[0], &tw, &th);
    // The caption band: the host's text font sets its height.
    int mode = s.get_graph_text_mode();
    s.set_graph_text_mode(0);
    c.titleBar = hb->charHeight + 5;
    s.set_graph_text_mode(1);
    int w = hb->charWidth, h = hb->charHeight;
    s.set_graph_text_mode(mode);
    const WindowRect& r = c.window->rect;
    c.m = GraphMetrics{r.left, r.top, r.right, r.bottom, w, h, hb->bottomBandHeight, hb->rightBandWidth,
                       tw, th, c.window->toolbox ? 1 : 0};
    char name[WINDOW_NAME_SIZE + 1] = {};
    for (size_t i = 0; i < WINDOW_NAME_SIZE && c.window->name[i]; i++) name[i] = c.window->name[i];
    c.object = s.find_object(name);
    c.engine = FormulaEngine{};
    c.engine.env = hostFormulaEnv(c.s);
    c.engine.current = c.object;
    for (int i = 0; i < GRAPH_LINES; i++) {
        c.high[i] = c.low[i] = c.last[i] = 0;
        c.spans[i] = {0, 0};
    }
    for (int& t : c.ticks) t = 2;
    if (c.object) {
        GraphView& v = *c.view;
        ObjectInfo& info = c.object->info;
        if (info.graphFirstDate != v.seenBeginDate || info.graphLength != v.seenLength) {
            v.firstDay = v.seenBeginDate = info.graphFirstDate;
            v.daysShown = v.seenLength = info.graphLength;
        }
        decodeGraphFlags(info.displayFlags, info.graphFlags, &c.flags);
        followToday(c);
    }
    layOutGraph(c);
    return true;
}
