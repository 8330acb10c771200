// The rules of typed prices that need no screen: the precision table (decimals of the value
// field and the integer-digit limit), the N/A and N/T words and the digit count.
#pragma once
#include <cstdint>

#include "objfile/price.h"

// Decimals that a precision holds (0, 5, 8, 11, 15, 18, 21 bits: 0 to 6); any other value 0.
int valueFieldDecimals(int precisionBits);
// Integer digits a typed price may have at most; -1 when no number is accepted.
int integerDigitLimit(int precisionBits);
// Integer digits of a typed number: leading "0"s skipped, then "0"-"9" up to the end or "."
int countIntegerDigits(const char* text);
// PRICE_NA or PRICE_NT for a text that, after spaces and one "+", starts with N/A or N/T in
// any case; PRICE_EMPTY for any other text.
Price specialWordPrice(const char* text);

// The choice-list item of a cell's value: 0 empty, 1 N/T, 2 N/A, 3 none (a real price or a
// row outside the data).
constexpr int CHOICE_NONE = 3;
int choiceOfPrice(Price p, bool inside);
Price priceOfChoice(int item);
