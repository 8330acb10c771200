#include "portfolio/statistics_lines.h"

#include <cstdio>

#include "portfolio/portfolio_texts.h"

namespace {

template <typename... Args>
std::string line(const char* format, Args... args) {
    char text[256];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

// A line with an amount and a number of items.
std::string pair(const char* format, RealFormatter f, long double amount, int decimals, long double items) {
    char a[AMOUNT_TEXT_SIZE], b[AMOUNT_TEXT_SIZE];
    return line(format, formatAmount(f, amount, decimals, a), formatAmount(f, items, ITEM_DECIMALS, b));
}

std::string single(const char* format, RealFormatter f, long double value, int decimals) {
    char a[AMOUNT_TEXT_SIZE];
    return line(format, formatAmount(f, value, decimals, a));
}

}  // namespace

std::vector<std::string> statisticsLines(const StatEntry& e, const char* name, bool filtered, RealFormatter f) {
    int d = e.decimals;
    std::vector<std::string> lines;
    lines.push_back(line(FORMAT_STATS_TITLE, name, filtered ? TEXT_STATS_INVESTMENT : TEXT_STATS_PORTFOLIO));
    lines.push_back(TEXT_STATS_HEADING);
    lines.push_back(pair(FORMAT_STATS_BUY, f, e.boughtValue, d, e.boughtItems));
    lines.push_back(pair(FORMAT_STATS_SELL, f, e.soldValue, d, e.soldItems));
    lines.push_back(pair(FORMAT_STATS_INVESTMENT, f, e.investment, d, e.netItems));
    lines.push_back("");
    lines.push_back(pair(FORMAT_STATS_DIVIDEND, f, e.dividendValue, d, e.dividendItems));
    lines.push_back(pair(FORMAT_STATS_STOCK_DIVIDEND, f, e.stockDividendValue, d, e.stockDividendItems));
    lines.push_back("");
    lines.push_back(single(FORMAT_STATS_ITEMS, f, e.items, ITEM_DECIMALS));
    lines.push_back("");
    if (filtered) lines.push_back(single(FORMAT_STATS_PRICE, f, e.price, d));
    lines.push_back(single(FORMAT_STATS_MARKET_VALUE, f, e.marketValue, d));
    lines.push_back(single(FORMAT_STATS_RESULT, f, e.marketValue - (e.boughtValue - e.soldValue), d));
    return lines;
}
