// The portfolio file (.TQP): "TQP", "01.00", then one 42-byte transaction record per
// transaction to the end of the file.
#pragma once
#include <cstddef>
#include <cstdint>

#include "objfile/packed_date.h"

constexpr size_t PORTFOLIO_HEADER_SIZE = 8;
constexpr size_t TRANSACTION_SIZE = 42;

enum TransactionEvent : uint8_t {
    EVENT_BUY = 1,
    EVENT_SELL = 2,
    EVENT_DIVIDEND = 3,
    EVENT_STOCK_DIVIDEND = 4,
    EVENT_ADD_PROFIT = 5,
    EVENT_ADD_LOSS = 6,
};

struct TransactionData {
    uint8_t event;
    char object[9 + 1];  // name, upper case, NUL-terminated
    long double items;
    long double price;
    long double value;
    PackedDate date;
};

enum PortfolioFileStatus { PORTFOLIO_OK, PORTFOLIO_NOT_PORTFOLIO_FILE, PORTFOLIO_BAD_VERSION, PORTFOLIO_TRUNCATED };

PortfolioFileStatus decodePortfolioHeader(const uint8_t* data, size_t size);
void encodePortfolioHeader(uint8_t out[PORTFOLIO_HEADER_SIZE]);
// Whole transactions in a file of `fileLength` bytes.
inline size_t portfolioTransactionCount(uint64_t fileLength) {
    return fileLength > PORTFOLIO_HEADER_SIZE ? size_t((fileLength - PORTFOLIO_HEADER_SIZE) / TRANSACTION_SIZE) : 0;
}

void decodeTransaction(const uint8_t in[TRANSACTION_SIZE], TransactionData* out);
void encodeTransaction(const TransactionData& t, uint8_t out[TRANSACTION_SIZE]);
