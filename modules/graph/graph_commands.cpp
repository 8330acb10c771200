#include "graph/graph_commands.h"

#include <algorithm>
#include <cstring>

#include "graph/graph_draw.h"
#include "graph/graph_menu.h"
#include "module/command_codes.h"

namespace {

constexpr int POINTER_TREND_LINE = 3;

int periodDays(uint8_t code) {
    switch (code) {
    case CMD_LAST_WEEK: return PERIOD_WEEK;
    case CMD_LAST_MONTH: return PERIOD_MONTH;
    case CMD_LAST_QUARTER: return PERIOD_QUARTER;
    case CMD_LAST_HALF_YEAR: return PERIOD_HALF_YEAR;
    default: return PERIOD_YEAR;
    }
}

void periodChanged(GraphCall& c) {
    const HostServices& s = *c.s;
    s.set_menu_item(CMD_ZOOM_OUT, MENU_ITEM_UNAVAILABLE, "");
    s.set_menu_item(CMD_ZOOM_IN, MENU_ITEM_UNAVAILABLE, "");
    s.set_menu_item(CMD_CANCEL_ZOOM, MENU_ITEM_UNAVAILABLE, "");
    drawGraph(c);
}

void removeLastTrendLine(GraphCall& c) {
    GraphView& v = *c.view;
    int n = trendLineCount(v);
    if (n == 0) return;
    drawTrendLine(c, n - 1);
    v.trendLines[n - 1] = TrendLine{};
    if (n == 1) v.toolStates &= uint16_t(~TOOL_TREND_LINES_EXIST);
    v.toolStates |= TOOL_ANOTHER_TREND_LINE;
    drawToolbox(c);
}

void armTrendLine(GraphCall& c) {
    GraphView& v = *c.view;
    if (v.modeFlags & MODE_TREND_LINE_ARMED)
        v.modeFlags &= uint16_t(~MODE_TREND_LINE_ARMED);
    else if (trendLineCount(v) < GRAPH_TREND_LINE_COUNT)
        v.modeFlags |= MODE_TREND_LINE_ARMED;
    setGraphPointer(c);
    drawToolbox(c);
}

void cancelZoom(GraphCall& c) {
    GraphView& v = *c.view;
    drawZoomMarks(c, v.zoomMark1 >= 0, v.zoomMark2 >= 0);
    v.zoomMark1 = v.zoomMark2 = -1;
    c.s->set_menu_item(CMD_ZOOM_IN, MENU_ITEM_UNAVAILABLE, "");
    c.s->set_menu_item(CMD_CANCEL_ZOOM, MENU_ITEM_UNAVAILABLE, "");
    v.toolStates &= uint16_t(~TOOL_ZOOM_IN);
    drawToolbox(c);
}

void zoomIn(GraphCall& c) {
    GraphView& v = *c.view;
    if (!bothMarks(v)) return;
    CalendarPos first = c.firstShownPos + v.zoomMark1;
    v.firstDay = dateAt(c, first);
    v.daysShown = uint16_t(v.zoomMark2 - v.zoomMark1 + 1);
    v.zoomMark1 = v.zoomMark2 = -1;
    const HostServices& s = *c.s;
    s.set_menu_item(CMD_ZOOM_IN, MENU_ITEM_UNAVAILABLE, "");
    s.set_menu_item(CMD_ZOOM_OUT, MENU_ITEM_SELECTABLE, "");
    s.set_menu_item(CMD_CANCEL_ZOOM, MENU_ITEM_UNAVAILABLE, "");
    layOutGraph(c);
    drawGraph(c);
}

void zoomOut(GraphCall& c) {
    GraphView& v = *c.view;
    const ObjectInfo& info = c.object->info;
    CalendarPos begin = positionOf(c, info.graphFirstDate);
    int mark1 = c.firstShownPos - begin, mark2 = mark1 + v.daysShown - 1;
    showObjectPeriod(c);
    // The old view is marked inside the whole period, when it lies inside it.
    bool inside = begin >= 0 && mark1 >= 0 && mark2 < int(info.graphLength) && mark2 > mark1;
    v.zoomMark1 = int16_t(inside ? mark1 : -1);
    v.zoomMark2 = int16_t(inside ? mark2 : -1);
    const HostServices& s = *c.s;
    s.set_menu_item(CMD_ZOOM_OUT, MENU_ITEM_UNAVAILABLE, "");
    s.set_menu_item(CMD_ZOOM_IN, inside ? MENU_ITEM_SELECTABLE : MENU_ITEM_UNAVAILABLE, "");
    s.set_menu_item(CMD_CANCEL_ZOOM, inside ? MENU_ITEM_SELECTABLE : MENU_ITEM_UNAVAILABLE, "");
    layOutGraph(c);
    drawGraph(c);
}

void toggleLegend(GraphCall& c) {
    c.object->info.displayFlags ^= GRAPH_LEGEND;
    c.object->modified = 1;
    setLegendItemText(c);
    layOutGraph(c);
    drawGraph(c);
}

void togglePlotMarks(GraphCall& c) {
    ObjectInfo& info = c.object->info;
    bool any = false;
    for (int i = 0; i < GRAPH_LINES; i++) {
        GraphLine l;
        decodeGraphLine(info, i, &l);
        if (l.visible && l.plotmark) any = true;
    }
    for (int i = 0; i < GRAPH_LINES; i++) {
        GraphLine l;
        decodeGraphLine(info, i, &l);
        l.plotmark = uint8_t(any || std::strstr(l.formula, "CONST(") ? 0 : i + 1);
        info.graphLines[i].format = encodeLineFormat(l);
    }
    c.object->modified = 1;
    layOutGraph(c);
    drawGraph(c);
}

}  // namespace

bool isGraphCommand(uint8_t code) {
    switch (code) {
    case CMD_REMOVE_TREND_LINE:
    case CMD_TREND_LINE:
    case CMD_CANCEL_ZOOM:
    case CMD_LAST_WEEK:
    case CMD_LAST_MONTH:
    case CMD_LAST_QUARTER:
    case CMD_LAST_HALF_YEAR:
    case CMD_LAST_YEAR:
    case CMD_ZOOM_IN:
    case CMD_ZOOM_OUT:
    case CMD_JUSTIFY:
    case CMD_LEGEND:
    case CMD_PLOT_MARKS: return true;
    default: return false;
    }
}

void setGraphPointer(GraphCall& c) {
    const HostServices& s = *c.s;
    s.normal_pointer();
    if ((c.view->modeFlags & MODE_TREND_LINE_ARMED) && c.state == GRAPH_READY)
        s.set_pointer_area(c.g.L, c.g.T, c.g.R, c.g.B, POINTER_TREND_LINE);
}

bool periodUpToToday(GraphCall& c, int n) {
    CalendarPos today = positionOf(c, c.s->today());
    if (today < 0 || today < n) {  // the calendar date at position n is later than today
        c.s->beep();
        return false;
    }
    setObjectPeriod(c, today - (n - 1), n);
    return true;
}

void justifyPeriod(GraphCall& c) {
    const ObjectRecord* o = c.object;
    int first = -1, last = -1;
    for (int i = 0; o->prices && i < int(o->dayCount); i++) {
        if (o->prices[i] == PRICE_EMPTY) continue;
        if (first < 0) first = i;
        last = i;
    }
    // Nothing but empty days: the period starts on the day after the loaded days;
    // setObjectPeriod keeps it inside the calendar.
    CalendarPos begin = first < 0 ? o->firstPos + o->dayCount : o->firstPos + first;
    int length = first < 0 ? 3 : std::max(3, last - first + 1);
    setObjectPeriod(c, begin, length);
}

bool runGraphCommand(GraphCall& c, uint8_t code) {
    if (c.state == GRAPH_NO_DATA || c.state == GRAPH_TOO_SMALL) return true;
    // Without a graph only the commands that set the period have something to work on.
    bool setsPeriod = code == CMD_JUSTIFY || (code >= CMD_LAST_WEEK && code <= CMD_LAST_YEAR);
    if (c.state == GRAPH_INSUFFICIENT && !setsPeriod) return true;
    switch (code) {
    case CMD_REMOVE_TREND_LINE: removeLastTrendLine(c); return true;
    case CMD_TREND_LINE: armTrendLine(c); return true;
    case CMD_CANCEL_ZOOM: cancelZoom(c); return true;
    case CMD_LAST_WEEK:
    case CMD_LAST_MONTH:
    case CMD_LAST_QUARTER:
    case CMD_LAST_HALF_YEAR:
    case CMD_LAST_YEAR:
        if (!periodUpToToday(c, periodDays(code))) return false;
        periodChanged(c);
        return true;
    case CMD_ZOOM_IN: zoomIn(c); return true;
    case CMD_ZOOM_OUT: zoomOut(c); return true;
    case CMD_JUSTIFY:
        justifyPeriod(c);
        periodChanged(c);
        return true;
    case CMD_LEGEND: toggleLegend(c); return true;
    case CMD_PLOT_MARKS: togglePlotMarks(c); return true;
    default: return false;
    }
}
