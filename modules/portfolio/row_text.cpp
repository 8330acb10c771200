#include "portfolio/row_text.h"

#include <cstdio>

#include "portfolio/amount_text.h"
#include "portfolio/object_names.h"
#include "portfolio/portfolio_texts.h"

const char* eventName(uint8_t event) { return event >= 1 && event <= EVENT_COUNT ? EVENT_NAMES[event - 1] : ""; }

char* rowText(const HostServices& s, const Transaction* t, const DateFormatPair& dateFormat, char out[ROW_TEXT_SIZE]) {
    char date[64] = "", name[RECORD_NAME_SIZE];
    char price[AMOUNT_TEXT_SIZE], items[AMOUNT_TEXT_SIZE], value[AMOUNT_TEXT_SIZE];
    s.format_date(transactionDate(t), &dateFormat, date);
    transactionObjectName(t, name);
    s.format_real(t->price, PRICE_DECIMALS, price);
    s.format_real(t->items, ITEM_DECIMALS, items);
    s.format_real(t->value, VALUE_DECIMALS, value);
    std::snprintf(out, ROW_TEXT_SIZE, FORMAT_ROW, date, name, eventName(t->event), price, items, value);
    return out;
}
