#include "module/records.h"

#include <cstring>

#include "objfile/byte_order.h"

PackedDate transactionDate(const Transaction* t) { return readLe16(t->date); }

void setTransactionDate(Transaction* t, PackedDate date) { writeLe16(t->date, date); }

void readTransaction(const Transaction* t, TransactionData* out) { decodeTransaction(transactionBytes(t), out); }

void writeTransaction(Transaction* t, const TransactionData& data) {
    uint8_t bytes[TRANSACTION_SIZE];
    encodeTransaction(data, bytes);
    std::memcpy(transactionBytes(t), bytes, TRANSACTION_SIZE);
}
