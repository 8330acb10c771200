#include "bench/common/bench_services.h"

#include "bench/common/bench_screen.h"

namespace {
void nothing5(int, int, int, int, int) {}
void nothing1(int) {}
}  // namespace

void useBenchScreen(HostServices* s) {
    s->draw_line = benchLine;
    s->draw_rectangle = benchRectangle;
    s->fill_rectangle = benchFill;
    s->draw_text = benchDrawText;
    s->draw_formatted = benchDrawFormatted;
    s->set_color = benchColor;
    s->set_fill_color = benchFillColor;
    s->set_text_align = benchAlign;
    s->set_line_style = benchLineStyle;
    s->set_draw_mode = benchDrawMode;
    s->set_write_mode = benchWriteMode;
    s->begin_draw = nothing5;
    s->end_draw = nothing1;
    s->hide_mouse = nothing1;
}
