#include "objfile/portfolio_file.h"

#include <cstring>

#include "objfile/byte_order.h"
#include "objfile/extended_real.h"

PortfolioFileStatus decodePortfolioHeader(const uint8_t* data, size_t size) {
    if (size < 3) return PORTFOLIO_TRUNCATED;
    if (std::memcmp(data, "TQP", 3) != 0) return PORTFOLIO_NOT_PORTFOLIO_FILE;
    if (size < PORTFOLIO_HEADER_SIZE) return PORTFOLIO_TRUNCATED;
    if (std::memcmp(data + 3, "01.00", 5) != 0) return PORTFOLIO_BAD_VERSION;
    return PORTFOLIO_OK;
}

void encodePortfolioHeader(uint8_t out[PORTFOLIO_HEADER_SIZE]) { std::memcpy(out, "TQP01.00", PORTFOLIO_HEADER_SIZE); }

void decodeTransaction(const uint8_t in[TRANSACTION_SIZE], TransactionData* out) {
    out->event = in[0];
    std::memcpy(out->object, in + 1, 9);
    out->object[9] = 0;
    out->items = decodeExtendedReal(in + 10);
    out->price = decodeExtendedReal(in + 20);
    out->value = decodeExtendedReal(in + 30);
    out->date = readLe16(in + 40);
}

void encodeTransaction(const TransactionData& t, uint8_t out[TRANSACTION_SIZE]) {
    out[0] = t.event;
    std::memcpy(out + 1, t.object, 9);
    encodeExtendedReal(t.items, out + 10);
    encodeExtendedReal(t.price, out + 20);
    encodeExtendedReal(t.value, out + 30);
    writeLe16(out + 40, t.date);
}
