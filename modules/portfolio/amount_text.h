// Numbers as the host's format_real writes them.
#pragma once
#include <cstddef>

#include "module/services.h"

// Room for every text of format_real, which writes at most 40 bytes.
constexpr size_t AMOUNT_TEXT_SIZE = 48;
constexpr int ITEM_DECIMALS = 4;

using RealFormatter = char* (*)(const uint8_t* real, int decimals, char* buffer);

// A number with `decimals` decimals through the formatter.
char* formatAmount(RealFormatter format, long double value, int decimals, char buffer[AMOUNT_TEXT_SIZE]);
