#include "portfolio/window_layout.h"

PortfolioLayout computeLayout(const LayoutInput& in) {
    PortfolioLayout g{};
    int w = in.charWidth, h = in.charHeight, s = in.lineSpacing;
    g.clientLeft = in.left + 1;
    g.clientTop = in.top + h + 6;  // below the caption
    g.clientRight = in.right - 1;
    g.clientBottom = in.bottom - 1;
    g.topLineY = g.clientTop + 4;
    g.filterLabelX = in.left + w;
    g.choiceX = in.left + 9 * w;
    g.choiceButtonX = g.choiceX + FILTER_FIELD_CHARS * w + 6;  // just after the field's frame
    g.statsButtonX = in.left + STATS_BUTTON_COLUMN * w;
    g.currentPriceX = in.left + CURRENT_PRICE_COLUMN * w;
    g.ruleY = g.topLineY + h + 8;
    g.headingY = g.ruleY + 4;
    g.rowHeight = h + s;
    g.listLeft = in.left + 2;
    g.listRight = g.listLeft + LIST_CHARS * w - 1;
    g.listTop = g.headingY + h + s;
    int v = (in.bottom - in.top - 20 - 6 * h - in.bottomBand) / (h + s);
    if (v < 0) v = 0;
    if (v > in.rowCount) v = in.rowCount;
    g.visibleRows = v;
    g.listBottom = g.listTop + v * g.rowHeight - 1;
    g.barX = g.listRight + 1;
    g.barTop = g.listTop;
    g.barBottom = in.bottom - in.bottomBand;
    return g;
}

int rowTop(const PortfolioLayout& g, int visibleRow) { return g.listTop + visibleRow * g.rowHeight; }

int visibleRowAt(const PortfolioLayout& g, int x, int y) {
    if (x < g.listLeft || x > g.listRight || y < g.listTop || y > g.listBottom) return -1;
    return (y - g.listTop) / g.rowHeight;
}
