// Transactions built in the test's own storage, linked as the host links them, for the
// portfolio module's rules that need no host.
#pragma once
#include <deque>
#include <string>

#include "module/records.h"
#include "objfile/packed_date.h"
#include "objfile/portfolio_file.h"

struct TestPortfolio {
    std::deque<Transaction> records;
    Portfolio portfolio{};

    // Appends a transaction and links it at the end.
    Transaction* add(uint8_t event, const std::string& object, long double items, long double price, long double value,
                     PackedDate date = packDate(2024, 3, 15));
};
