#include "graph/plot_marks.h"

#include "module/service_args.h"

void drawPlotMark(const HostServices& s, int code, int colour, int x, int y) {
    if (code == 0) return;
    s.set_color(colour);
    switch (code) {
    case 2:
        s.draw_line(x, y - 3, x - 3, y);
        s.draw_line(x - 3, y, x, y + 3);
        s.draw_line(x, y + 3, x + 3, y);
        s.draw_line(x + 3, y, x, y - 3);
        break;
    case 3:
    case 4:
    case 7:
        if (code != 4) {
            s.draw_line(x - 2, y, x + 2, y);
            s.draw_line(x, y - 2, x, y + 2);
        }
        if (code != 3) {
            s.draw_line(x - 2, y - 2, x + 2, y + 2);
            s.draw_line(x - 2, y + 2, x + 2, y - 2);
        }
        break;
    case 5:
    case 6:
    case 8:
        s.set_draw_mode(DRAW_MODE_PLAIN);
        if (code == 5) s.draw_rectangle(x - 2, y - 2, x + 2, y + 2);
        if (code == 6) s.draw_rectangle(x - 3, y - 1, x + 3, y + 1);
        if (code == 8) s.draw_rectangle(x - 1, y - 3, x + 1, y + 3);
        break;
    default:  // 1 and 9 to 15: a filled square
        s.set_fill_color(colour);
        s.fill_rectangle(x - 2, y - 2, x + 2, y + 2);
        break;
    }
    s.set_draw_mode(DRAW_MODE_NORMAL);
    s.set_color(COLOR_BLACK);
}
