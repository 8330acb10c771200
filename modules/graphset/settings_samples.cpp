#include "graphset/settings_samples.h"

#include "module/dialog_kit.h"

const char* const BLANK_ITEMS[9] = {"", "", "", "", "", "", "", "", ""};

namespace {

const char* const COLOUR_NAMES[8] = {"Black", "Blue", "Green", "Cyan", "Red", "Magenta", "Brown", "Gray"};

// The middle of item i's text cell of a group at (x, y).
int itemMiddle(const CharMetrics& m, int y, int i) { return y + i * m.lineHeight + m.charHeight / 2; }

void drawMark(const HostServices& s, int shape, int x, int y) {
    auto plus = [&] {
        s.draw_line(x - 2, y, x + 2, y);
        s.draw_line(x, y - 2, x, y + 2);
    };
    auto cross = [&] {
        s.draw_line(x - 2, y - 2, x + 2, y + 2);
        s.draw_line(x - 2, y + 2, x + 2, y - 2);
    };
    auto outline = [&](int x1, int y1, int x2, int y2) {
        s.set_draw_mode(DRAW_MODE_PLAIN);
        s.draw_rectangle(x1, y1, x2, y2);
        s.set_draw_mode(DRAW_MODE_NORMAL);
    };
    switch (shape) {
    case 1: s.set_fill_color(COLOR_BLACK), s.fill_rectangle(x - 2, y - 2, x + 2, y + 2); break;
    case 2:
        s.draw_line(x, y - 3, x - 3, y);
        s.draw_line(x - 3, y, x, y + 3);
        s.draw_line(x, y + 3, x + 3, y);
        s.draw_line(x + 3, y, x, y - 3);
        break;
    case 3: plus(); break;
    case 4: cross(); break;
    case 5: outline(x - 2, y - 2, x + 2, y + 2); break;
    case 6: outline(x - 3, y - 1, x + 3, y + 1); break;
    case 7: plus(), cross(); break;
    case 8: outline(x - 1, y - 3, x + 1, y + 3); break;
    default: break;
    }
}

}  // namespace

void drawLineStyleSamples(HostBlock* hb, int x, int y, int widthChars, int count) {
    const HostServices& s = hb->services;
    CharMetrics m = charMetricsOf(hb);
    s.hide_mouse(POINTER_HIDE);
    s.set_color(COLOR_BLACK);
    for (int i = 0; i < count; i++) {
        int my = itemMiddle(m, y, i);
        s.set_line_style(i);
        s.draw_line(x + 3 * m.charWidth, my, x + (3 + widthChars) * m.charWidth - 1, my);
    }
    s.set_line_style(0);
    s.hide_mouse(POINTER_SHOW);
}

void drawPlotMarkSamples(HostBlock* hb, int x, int y) {
    const HostServices& s = hb->services;
    CharMetrics m = charMetricsOf(hb);
    s.hide_mouse(POINTER_HIDE);
    s.set_color(COLOR_BLACK);
    for (int shape = 1; shape <= PLOT_MARK_SHAPES; shape++)
        drawMark(s, shape, x + 3 * m.charWidth + m.charWidth / 2 + 1, itemMiddle(m, y, shape));
    s.set_draw_mode(DRAW_MODE_NORMAL);
    s.set_color(COLOR_BLACK);
    s.hide_mouse(POINTER_SHOW);
}

void drawColourNames(HostBlock* hb, int x, int y) {
    const HostServices& s = hb->services;
    CharMetrics m = charMetricsOf(hb);
    s.hide_mouse(POINTER_HIDE);
    s.set_text_align(ALIGN_LEFT);
    for (int i = 0; i < 8; i++) {
        int top = y + i * m.lineHeight;
        // A swatch outlined in black, so that the gray one shows on the gray face too.
        s.set_fill_color(i);
        s.fill_rectangle(x + 3 * m.charWidth, top + 2, x + 4 * m.charWidth + 2, top + m.charHeight - 3);
        s.set_color(COLOR_BLACK);
        s.draw_rectangle(x + 3 * m.charWidth, top + 2, x + 4 * m.charWidth + 2, top + m.charHeight - 3);
        s.set_color(i == COLOR_LIGHT_GRAY ? COLOR_DARK_GRAY : i);
        s.draw_text(x + 5 * m.charWidth, top, COLOUR_NAMES[i]);
    }
    s.set_color(COLOR_BLACK);
    s.hide_mouse(POINTER_SHOW);
}
