// Finding an item on a received page and reading its price: the row that holds the item's
// recognition string, and the characters at the item's column turned into a decimal text.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "host/teletext/page_text.h"
#include "module/teletext_definition.h"

// The first row (1 to 23) of the page text that contains the recognition string, or -1. The
// page's attribute codes count as blanks; an empty string is found nowhere.
int findRecognitionRow(const uint8_t pageText[PAGE_TEXT_SIZE], const char* recognition);
// The price text of the item on a row, in the form of a quote's price ("1234.50"): blanks
// around it dropped; with the separator "," dots before groups of three digits are thousands
// marks and the comma the decimal point, with "." the other way round, and with a blank the blank
// inside the number is the decimal point. False when the characters are not such a number.
bool readItemPrice(const uint8_t pageText[PAGE_TEXT_SIZE], int row, const TeletextItem& item, std::string* out);
