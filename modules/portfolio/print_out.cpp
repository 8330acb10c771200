#include "portfolio/print_out.h"

#include <cstdio>
#include <string>

#include "portfolio/portfolio_texts.h"

namespace {

template <typename... Args>
std::string formatted(const char* format, Args... args) {
    int n = std::snprintf(nullptr, 0, format, args...);
    if (n <= 0) return std::string();
    std::string text(size_t(n) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, args...);
    text.resize(size_t(n));
    return text;
}

}  // namespace

std::vector<std::string> printOutPieces(const StatEntry* entries, int count, const char* portfolioName,
                                        const char* dateText, RealFormatter format) {
    std::vector<std::string> pieces;
    pieces.push_back(formatted(FORMAT_PRINT_HEADER, portfolioName, dateText));
    pieces.push_back(std::string(PRINT_RULE_LENGTH, '='));
    pieces.push_back(PRINT_AFTER_RULE);
    pieces.push_back(PRINT_COLUMNS);
    pieces.push_back(PRINT_COLUMN_RULE);
    char a[AMOUNT_TEXT_SIZE];
    for (int k = 1; k < count; k++) {
        const StatEntry& e = entries[k];
        pieces.push_back(formatted(FORMAT_PRINT_NAME, e.name));
        pieces.push_back(formatted(FORMAT_PRINT_CELL, formatAmount(format, e.items, ITEM_DECIMALS, a)));
        pieces.push_back(formatted(FORMAT_PRINT_CELL, formatAmount(format, e.price, e.decimals, a)));
        pieces.push_back(formatted(FORMAT_PRINT_CELL, formatAmount(format, e.marketValue, e.decimals, a)));
        pieces.push_back(formatted(FORMAT_PRINT_CELL, formatAmount(format, e.investment, e.decimals, a)));
        pieces.push_back(formatted(FORMAT_PRINT_LAST_CELL, formatAmount(format, e.marketValue - e.investment, e.decimals, a)));
    }
    pieces.push_back(PRINT_TOTAL_RULE);
    if (count > 0) {
        const StatEntry& t = entries[0];
        char items[AMOUNT_TEXT_SIZE], value[AMOUNT_TEXT_SIZE], investment[AMOUNT_TEXT_SIZE], result[AMOUNT_TEXT_SIZE];
        pieces.push_back(formatted(FORMAT_PRINT_TOTALS, formatAmount(format, t.items, ITEM_DECIMALS, items),
                                   formatAmount(format, t.marketValue, t.decimals, value),
                                   formatAmount(format, t.investment, t.decimals, investment),
                                   formatAmount(format, t.marketValue - t.investment, t.decimals, result)));
    }
    return pieces;
}
