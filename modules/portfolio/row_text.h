// The text of a transaction's row in the list: date, object, event, price, items and value.
#pragma once
#include <cstddef>

#include "module/services.h"

constexpr size_t ROW_TEXT_SIZE = 256;
constexpr int PRICE_DECIMALS = 4;
constexpr int VALUE_DECIMALS = 2;
constexpr int PROPERTIES_PRICE_DECIMALS = 2;

// The event's name, or "" for a number that names no event.
const char* eventName(uint8_t event);
// "%8s %-8s %-14s %10s %10s %10s" filled in with the host's date and number texts.
char* rowText(const HostServices& s, const Transaction* t, const DateFormatPair& dateFormat, char out[ROW_TEXT_SIZE]);
