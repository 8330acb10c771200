#include "module/graph_settings.h"

#include <cstring>

uint16_t encodeLineFormat(const GraphLine& l) {
    return uint16_t((l.colour & 7u) | (l.visible ? 1u << 3 : 0) | (l.dataLabels ? 1u << 4 : 0) |
                    (l.dateLabels ? 1u << 5 : 0) | (unsigned(l.pane & 3u) << 6) | (unsigned(l.plotmark & 15u) << 8) |
                    (unsigned(l.lineStyle & 7u) << 12) | (l.spareBit ? 1u << 15 : 0));
}

void decodeLineFormat(uint16_t f, GraphLine* l) {
    l->colour = uint8_t(f & 7u);
    l->visible = (f >> 3) & 1u;
    l->dataLabels = (f >> 4) & 1u;
    l->dateLabels = (f >> 5) & 1u;
    l->pane = uint8_t((f >> 6) & 3u);
    l->plotmark = uint8_t((f >> 8) & 15u);
    l->lineStyle = uint8_t((f >> 12) & 7u);
    l->spareBit = (f >> 15) & 1u;
}

void decodeGraphLine(const ObjectInfo& info, int index, GraphLine* out) {
    *out = GraphLine{};
    if (index < 0 || index >= GRAPH_LINES) return;
    const GraphLineDef& d = info.graphLines[index];
    std::memcpy(out->formula, d.formula, GRAPH_FORMULA_SIZE);
    out->formula[GRAPH_FORMULA_SIZE] = 0;
    decodeLineFormat(d.format, out);
}

void encodeGraphLine(const GraphLine& line, ObjectInfo* info, int index) {
    if (index < 0 || index >= GRAPH_LINES) return;
    GraphLineDef& d = info->graphLines[index];
    // The text and zeros after it, as the file holds it.
    std::memset(d.formula, 0, GRAPH_FORMULA_SIZE);
    std::memcpy(d.formula, line.formula, strnlen(line.formula, GRAPH_FORMULA_SIZE));
    d.format = encodeLineFormat(line);
}

uint16_t encodeScaleFormat(const ScaleLabel& l) {
    return uint16_t((l.unitAfter ? 1u : 0u) | (unsigned(l.decimals & 7u) << 1) | (l.otherBits & 0xFFF0u));
}

void decodeScaleFormat(uint16_t f, ScaleLabel* l) {
    l->unitAfter = f & 1u;
    l->decimals = uint8_t((f >> 1) & 7u);
    l->otherBits = uint16_t(f & 0xFFF0u);
}

void decodeScaleLabel(const ObjectInfo& info, int pane, ScaleLabel* out) {
    *out = ScaleLabel{};
    if (pane < 0 || pane >= GRAPH_MAX_PANES) return;
    const ValueScaleDef& d = info.valueScales[pane];
    std::memcpy(out->unit, d.text, SCALE_UNIT_SIZE);
    out->unit[SCALE_UNIT_SIZE] = 0;
    // The unit is NUL-terminated inside its field: a full field keeps its first five.
    out->unit[SCALE_UNIT_SIZE - 1] = 0;
    decodeScaleFormat(d.format, out);
}

void encodeScaleLabel(const ScaleLabel& label, ObjectInfo* info, int pane) {
    if (pane < 0 || pane >= GRAPH_MAX_PANES) return;
    ValueScaleDef& d = info->valueScales[pane];
    std::memset(d.text, 0, SCALE_UNIT_SIZE);
    std::memcpy(d.text, label.unit, strnlen(label.unit, SCALE_UNIT_SIZE - 1));
    d.format = encodeScaleFormat(label);
}

void decodeGraphFlags(uint16_t display, uint16_t graph, GraphFlags* f) {
    f->autoDataLabels = display & GRAPH_AUTO_DATA_LABELS;
    f->box = display & GRAPH_BOX;
    f->legend = display & GRAPH_LEGEND;
    f->verticalMajorGrid = display & GRAPH_VERTICAL_MAJOR_GRID;
    f->verticalMinorGrid = display & GRAPH_VERTICAL_MINOR_GRID;
    f->horizontalMajorGrid = display & GRAPH_HORIZONTAL_MAJOR_GRID;
    f->horizontalMinorGrid = display & GRAPH_HORIZONTAL_MINOR_GRID;
    f->majorGridStyle = uint8_t((display >> 8) & 7u);
    f->minorGridStyle = uint8_t((display >> 11) & 7u);
    f->timeMajorTicks = uint8_t((display >> 14) & 3u);
    f->timeMinorTicks = uint8_t(graph & 3u);
    f->useCurrentDate = graph & GRAPH_USE_CURRENT_DATE;
    f->valueMajorTicks = uint8_t((graph >> 3) & 3u);
    f->valueMinorTicks = uint8_t((graph >> 5) & 3u);
}

void encodeGraphFlags(const GraphFlags& f, uint16_t* display, uint16_t* graph) {
    uint16_t d = uint16_t(*display & 1u);
    if (f.autoDataLabels) d |= GRAPH_AUTO_DATA_LABELS;
    if (f.box) d |= GRAPH_BOX;
    if (f.legend) d |= GRAPH_LEGEND;
    if (f.verticalMajorGrid) d |= GRAPH_VERTICAL_MAJOR_GRID;
    if (f.verticalMinorGrid) d |= GRAPH_VERTICAL_MINOR_GRID;
    if (f.horizontalMajorGrid) d |= GRAPH_HORIZONTAL_MAJOR_GRID;
    if (f.horizontalMinorGrid) d |= GRAPH_HORIZONTAL_MINOR_GRID;
    d = uint16_t(d | ((f.majorGridStyle & 7u) << 8) | ((f.minorGridStyle & 7u) << 11) | ((f.timeMajorTicks & 3u) << 14));
    uint16_t g = uint16_t(*graph & ~0x007Fu);
    g = uint16_t(g | (f.timeMinorTicks & 3u) | (f.useCurrentDate ? GRAPH_USE_CURRENT_DATE : 0) |
                 ((f.valueMajorTicks & 3u) << 3) | ((f.valueMinorTicks & 3u) << 5));
    *display = d;
    *graph = g;
}
