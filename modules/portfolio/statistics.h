// The valuation of a portfolio: per object and in total, what was bought, sold and received,
// the items held and their market value at the current prices. The statistics box and the
// print-out both rest on it.
#pragma once
#include <cstdint>

#include "module/records.h"

struct StatEntry {
    uint8_t decimals;  // decimals of the money amounts
    char name[RECORD_NAME_SIZE];
    long double price;  // current price per item; stays 0 in the totals entry
    long double marketValue;
    long double netItems;
    long double investment;
    long double boughtItems;
    long double items;
    long double soldItems;
    long double boughtValue;
    long double dividendItems;
    long double dividendValue;
    long double soldValue;
    long double stockDividendItems;
    long double stockDividendValue;
};

// Where the current prices come from.
struct PriceSource {
    void* context;
    // The object's current price and its decimals shown; false when there is none to take.
    bool (*lookup)(void* context, const char* name, long double* price, uint8_t* decimals);
    // Asks the user for the price; false when the question was cancelled.
    bool (*ask)(void* context, const char* name, long double* price);
};

// Entry 0 is the totals, entries 1 onwards the objects named (all zero but the names).
void initStatEntries(StatEntry* entries, int count, const char* const* names);
// Totals every transaction of the list into the entries of its object and entry 0. An
// object's price is taken on its first transaction, and again on the next one while it is
// 0. False when a price question was cancelled: the entries are then incomplete.
bool computeStatistics(const Transaction* first, StatEntry* entries, int count, const PriceSource& prices);
