#include "portfolio/portfolio_call.h"

#include <cstring>

bool beginCall(HostBlock* hb, PortfolioCall* c) {
    WindowRecord* w = static_cast<WindowRecord*>(hb->currentRecord);
    if (!w || w->kind != WINDOW_PORTFOLIO || !w->data) return false;
    c->hb = hb;
    c->s = &hb->services;
    c->window = w;
    c->view = static_cast<PortfolioView*>(w->data);
    c->view->filter[PORTFOLIO_FILTER_SIZE - 1] = 0;
    char name[RECORD_NAME_SIZE];
    size_t n = strnlen(w->name, RECORD_NAME_SIZE - 1);
    std::memcpy(name, w->name, n);
    name[n] = 0;
    c->portfolio = c->s->find_portfolio(name);
    c->dateFormat = listDateFormat(configDateFormat(hb->config, DATE_FORMAT_GENERAL));
    if (c->portfolio) {
        rebuildFilters(*c);
        countRows(*c);
    } else {
        layOut(*c);
    }
    return true;
}

Transaction* rowTransaction(const PortfolioCall& c, int row) {
    return row >= 0 && row < int(c.rows.size()) ? c.rows[size_t(row)] : nullptr;
}

void countRows(PortfolioCall& c) {
    c.rows.clear();
    const char* filter = c.view->filter;
    for (Transaction* t = c.portfolio ? c.portfolio->transactions : nullptr; t; t = t->next) {
        char name[RECORD_NAME_SIZE];
        transactionObjectName(t, name);
        if (!*filter || std::strcmp(name, filter) == 0) c.rows.push_back(t);
    }
    int last = rowCount(c) - 1;
    if (c.view->cursorRow > last) c.view->cursorRow = uint16_t(last);
    if (c.view->topRow > c.view->cursorRow) c.view->topRow = c.view->cursorRow;
    layOut(c);
}

void rebuildFilters(PortfolioCall& c) { buildFilterList(*c.s, c.portfolio, &c.filters); }

void layOut(PortfolioCall& c) {
    const HostBlock* hb = c.hb;
    const WindowRect& r = c.window->rect;
    LayoutInput in{r.left, r.top, r.right, r.bottom, hb->charWidth, hb->charHeight, hb->lineSpacing,
                   hb->bottomBandHeight, hb->rightBandWidth, rowCount(c)};
    c.layout = computeLayout(in);
}

DateFormatPair listDateFormat(DateFormatPair general) {
    DateFormatPair p = general;
    p.word0 = uint16_t((general.word0 & ~0x01FFu) | DATE_WEEKDAY_NONE | (DATE_DAY_TWO_DIGITS << 2) |
                       (DATE_MONTH_TWO_DIGITS << 4) | (DATE_YEAR_TWO_DIGITS << 7));
    return p;
}
