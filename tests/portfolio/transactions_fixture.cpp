#include "transactions_fixture.h"

#include <cstring>

#include "objfile/extended_real.h"

Transaction* TestPortfolio::add(uint8_t event, const std::string& object, long double items, long double price,
                                long double value, PackedDate date) {
    records.emplace_back();
    Transaction* t = &records.back();
    std::memset(t, 0, sizeof *t);
    t->event = event;
    std::strncpy(t->object, object.c_str(), RECORD_NAME_SIZE - 1);
    encodeExtendedReal(items, t->items);
    encodeExtendedReal(price, t->price);
    encodeExtendedReal(value, t->value);
    setTransactionDate(t, date);
    Transaction** link = &portfolio.transactions;
    while (*link) link = &(*link)->next;
    *link = t;
    portfolio.transactionCount++;
    return t;
}
