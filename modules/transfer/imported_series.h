// What a format reader makes of a file: the days the new object covers and its prices, one
// per trading day from firstPos on, with PRICE_NA for the days the file has no price for.
#pragma once
#include <cstdint>
#include <vector>

#include "objfile/price.h"
#include "objfile/trading_calendar.h"

struct ImportedSeries {
    CalendarPos firstPos = 0;
    uint8_t precisionBits = 0;
    uint8_t decimalsShown = 0;
    std::vector<Price> prices;  // dayCount = prices.size()
    uint32_t skippedLines = 0;  // lines or records that gave no price of their own
};

enum ImportResult {
    IMPORT_OK,
    IMPORT_NO_PRICES,  // not one line or record of the file gave a price
};

// Places sorted (position, price) pairs into a series from the first position to the last,
// the days between them PRICE_NA. The pairs must be strictly ascending by position.
struct DatedPrice {
    CalendarPos pos;
    Price price;
};
void fillSeries(const std::vector<DatedPrice>& rows, ImportedSeries* out);
