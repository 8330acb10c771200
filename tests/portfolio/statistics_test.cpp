// The valuation over the transactions: per object and in total, with prices from a table
// standing in for the objects in memory and for the "Latest price for" question.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "portfolio/statistics.h"
#include "transactions_fixture.h"

namespace {

struct Prices {
    std::map<std::string, std::pair<long double, int>> known;  // price and decimals
    std::vector<long double> typed;                            // answers to the question, in order
    bool cancel = false;
    std::vector<std::string> asked;
};

bool lookup(void* context, const char* name, long double* price, uint8_t* decimals) {
    Prices* p = static_cast<Prices*>(context);
    auto it = p->known.find(name);
    if (it == p->known.end()) return false;
    *price = it->second.first;
    *decimals = uint8_t(it->second.second);
    return true;
}

bool ask(void* context, const char* name, long double* price) {
    Prices* p = static_cast<Prices*>(context);
    p->asked.push_back(name);
    if (p->cancel) return false;
    *price = p->typed.empty() ? 0 : p->typed.front();
    if (!p->typed.empty()) p->typed.erase(p->typed.begin());
    return true;
}

struct Computed {
    bool complete;
    std::vector<StatEntry> entries;
};

Computed compute(const TestPortfolio& tp, std::vector<const char*> names, Prices* prices) {
    names.insert(names.begin(), "(none)");
    Computed c{false, std::vector<StatEntry>(names.size())};
    initStatEntries(c.entries.data(), int(names.size()), names.data());
    c.complete = computeStatistics(tp.portfolio.transactions, c.entries.data(), int(names.size()), {prices, lookup, ask});
    return c;
}

long double result(const StatEntry& e) { return e.marketValue - (e.boughtValue - e.soldValue); }

TEST(PortfolioStatistics, EdgeCasesOfOneObject) {
    struct Case {
        const char* what;
        std::vector<std::tuple<uint8_t, long double, long double>> transactions;  // event, items, value
        long double boughtValue, soldValue, investment, items, netItems, marketValue, result;
        long double dividendValue, dividendItems, stockDividendItems;
    };
    const Case cases[] = {
        {"one buy at 12", {{EVENT_BUY, 10, 100}}, 100, 0, 100, 10, 10, 120, 20, 0, 0, 0},
        {"a sell of all", {{EVENT_BUY, 10, 100}, {EVENT_SELL, 10, 130}}, 100, 130, -30, 0, 0, 0, 30, 0, 0, 0},
        {"a dividend", {{EVENT_BUY, 10, 100}, {EVENT_DIVIDEND, 0, 7}}, 100, 0, 100, 10, 10, 120, 20, 7, 0, 0},
        {"an additional loss of 5", {{EVENT_BUY, 10, 100}, {EVENT_ADD_LOSS, 5, 0}}, 100, 0, 100, 5, 10, 60, -40, 0, 0, 0},
        {"an additional profit", {{EVENT_BUY, 10, 100}, {EVENT_ADD_PROFIT, 2, 0}}, 100, 0, 100, 12, 10, 144, 44, 0, 0, 0},
        {"a stock dividend", {{EVENT_BUY, 10, 100}, {EVENT_STOCK_DIVIDEND, 1, 12}}, 100, 0, 100, 11, 10, 132, 32, 0, 0, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TestPortfolio tp;
        for (auto [event, items, value] : k.transactions) tp.add(event, "ABC", items, 0, value);
        Prices prices;
        prices.known["ABC"] = {12, 2};
        Computed c = compute(tp, {"ABC"}, &prices);
        ASSERT_TRUE(c.complete);
        for (const StatEntry* e : {&c.entries[1], &c.entries[0]}) {
            EXPECT_EQ(e->boughtValue, k.boughtValue);
            EXPECT_EQ(e->soldValue, k.soldValue);
            EXPECT_EQ(e->investment, k.investment);
            EXPECT_EQ(e->items, k.items);
            EXPECT_EQ(e->netItems, k.netItems);
            EXPECT_EQ(e->marketValue, k.marketValue);
            EXPECT_EQ(result(*e), k.result);
            EXPECT_EQ(e->dividendValue, k.dividendValue);
            EXPECT_EQ(e->dividendItems, k.dividendItems);
            EXPECT_EQ(e->stockDividendItems, k.stockDividendItems);
        }
        EXPECT_EQ(c.entries[1].price, 12);
        EXPECT_EQ(c.entries[0].price, 0);  // the totals have no price
        EXPECT_TRUE(prices.asked.empty());
    }
}

TEST(PortfolioStatistics, TwoObjectsWithTwoAndThreeDecimalsTotalWithThree) {
    TestPortfolio tp;
    tp.add(EVENT_BUY, "AAA", 10, 0, 100);
    tp.add(EVENT_BUY, "BBB", 4, 0, 20);
    tp.add(EVENT_SELL, "AAA", 2, 0, 30);
    Prices prices;
    prices.known["AAA"] = {12, 2};
    prices.known["BBB"] = {5.5L, 3};
    Computed c = compute(tp, {"AAA", "BBB"}, &prices);
    ASSERT_TRUE(c.complete);
    EXPECT_EQ(c.entries[1].decimals, 2);
    EXPECT_EQ(c.entries[2].decimals, 3);
    EXPECT_EQ(c.entries[0].decimals, 3);
    EXPECT_EQ(c.entries[1].marketValue, 96);
    EXPECT_EQ(c.entries[2].marketValue, 22);
    EXPECT_EQ(c.entries[0].marketValue, 118);
    EXPECT_EQ(c.entries[0].items, 12);
    EXPECT_EQ(c.entries[0].investment, 90);
    EXPECT_EQ(c.entries[0].boughtItems, 14);
    EXPECT_EQ(c.entries[0].soldItems, 2);
}

TEST(PortfolioStatistics, PricesOfObjectsNotInMemoryAreAskedOnceUnlessTypedAsZero) {
    TestPortfolio tp;
    tp.add(EVENT_BUY, "AAA", 1, 0, 10);
    tp.add(EVENT_BUY, "BBB", 1, 0, 10);
    tp.add(EVENT_BUY, "AAA", 1, 0, 10);
    tp.add(EVENT_BUY, "BBB", 1, 0, 10);
    Prices prices;
    prices.typed = {7, 0, 3};  // AAA 7; BBB 0, asked again: 3
    Computed c = compute(tp, {"AAA", "BBB"}, &prices);
    ASSERT_TRUE(c.complete);
    EXPECT_EQ(prices.asked, (std::vector<std::string>{"AAA", "BBB", "BBB"}));
    EXPECT_EQ(c.entries[1].price, 7);
    EXPECT_EQ(c.entries[2].price, 3);
    EXPECT_EQ(c.entries[1].decimals, 0);  // typed prices give 0 decimals
    EXPECT_EQ(c.entries[0].marketValue, 20);
}

TEST(PortfolioStatistics, CancelledQuestionStopsTheComputation) {
    TestPortfolio tp;
    tp.add(EVENT_BUY, "AAA", 1, 0, 10);
    tp.add(EVENT_BUY, "BBB", 1, 0, 10);
    Prices prices;
    prices.known["AAA"] = {1, 2};
    prices.cancel = true;
    Computed c = compute(tp, {"AAA", "BBB"}, &prices);
    EXPECT_FALSE(c.complete);
    EXPECT_EQ(prices.asked, (std::vector<std::string>{"BBB"}));
}

TEST(PortfolioStatistics, EmptyPortfolioGivesZeroTotals) {
    TestPortfolio tp;
    Prices prices;
    Computed c = compute(tp, {}, &prices);
    ASSERT_TRUE(c.complete);
    EXPECT_EQ(c.entries[0].marketValue, 0);
    EXPECT_EQ(c.entries[0].decimals, 0);
}

}  // namespace
