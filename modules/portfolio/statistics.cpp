#include "portfolio/statistics.h"

#include <cstring>
#include <string>
#include <unordered_map>

#include "objfile/extended_real.h"
#include "portfolio/object_names.h"

void initStatEntries(StatEntry* entries, int count, const char* const* names) {
    for (int k = 0; k < count; k++) {
        entries[k] = StatEntry{};
        if (names && names[k]) {
            size_t n = strnlen(names[k], RECORD_NAME_SIZE - 1);
            std::memcpy(entries[k].name, names[k], n);
        }
    }
}

bool computeStatistics(const Transaction* first, StatEntry* entries, int count, const PriceSource& prices) {
    // The entry of each name, found once: a portfolio may hold tens of thousands of entries.
    std::unordered_map<std::string, int> entryOf;
    for (int k = count - 1; k >= 1; k--) entryOf[entries[k].name] = k;
    for (const Transaction* t = first; t; t = t->next) {
        char name[RECORD_NAME_SIZE];
        transactionObjectName(t, name);
        auto found = entryOf.find(name);
        if (found == entryOf.end()) continue;
        int k = found->second;
        StatEntry& e = entries[k];
        if (e.price == 0) {
            long double price = 0;
            uint8_t decimals = 0;
            if (prices.lookup && prices.lookup(prices.context, name, &price, &decimals)) {
                e.price = price;
                e.decimals = decimals;
            } else {
                if (!prices.ask || !prices.ask(prices.context, name, &price)) return false;
                e.price = price;
            }
        }
        long double items = decodeExtendedReal(t->items);
        long double value = decodeExtendedReal(t->value);
        bool lowers = t->event == EVENT_SELL || t->event == EVENT_ADD_LOSS;
        e.items += lowers ? -items : items;
        switch (t->event) {
        case EVENT_BUY: e.boughtValue += value, e.boughtItems += items; break;
        case EVENT_SELL: e.soldValue += value, e.soldItems += items; break;
        case EVENT_DIVIDEND: e.dividendItems += items, e.dividendValue += value; break;
        case EVENT_STOCK_DIVIDEND: e.stockDividendItems += items, e.stockDividendValue += value; break;
        default: break;
        }
    }
    StatEntry& total = entries[0];
    for (int k = 1; k < count; k++) {
        StatEntry& e = entries[k];
        e.netItems = e.boughtItems - e.soldItems;
        e.investment = e.boughtValue - e.soldValue;
        e.marketValue = e.items * e.price;
        if (e.decimals > total.decimals) total.decimals = e.decimals;
        total.boughtValue += e.boughtValue;
        total.soldValue += e.soldValue;
        total.dividendItems += e.dividendItems;
        total.dividendValue += e.dividendValue;
        total.stockDividendItems += e.stockDividendItems;
        total.stockDividendValue += e.stockDividendValue;
        total.netItems += e.netItems;
        total.investment += e.investment;
        total.boughtItems += e.boughtItems;
        total.items += e.items;
        total.soldItems += e.soldItems;
        total.marketValue += e.marketValue;
    }
    return true;
}
