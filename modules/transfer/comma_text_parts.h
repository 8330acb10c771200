// The parts that the plain Comma text reader and the quote-file reader share: lines, years,
// and turning the rows that parsed into a series whose prices all fit.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "objfile/packed_date.h"
#include "transfer/imported_series.h"

// The lines of a text: ended by CR LF, a lone CR or a lone LF; a last line without an end
// counts. Lines longer than the reader's line are marked.
struct TextLine {
    std::string_view text;
    bool tooLong;
};
std::vector<TextLine> splitTextLines(const uint8_t* data, size_t size);

std::string_view trimBlanks(std::string_view s);
bool isBlankLine(std::string_view s);

// A year as written: one or two digits are 1980-1999 (80-99) or 2000-2079 (00-79), four
// digits stand as they are; anything else is no year (-1).
int yearFromDigits(unsigned value, size_t digitCount);
// Digits at the start of s (at most maxDigits of them): their count, and their value in *value.
size_t readDigits(std::string_view s, size_t maxDigits, unsigned* value);
// The trading day of a date (a Saturday or Sunday goes to the Friday before), or NO_POSITION
// when it is no date the calendar holds. `hint` (may be null) holds the position found last:
// the day after it is tried first, as rows mostly follow each other.
CalendarPos positionOfDate(int year, int month, int day, CalendarPos* hint = nullptr);

// A price text that parsed, with the count of its fraction digits.
struct PriceRow {
    CalendarPos pos;
    std::string_view text;  // digits with at most one "."; the caller keeps the characters
};
// Counts the fraction digits of a price text made of digits and at most one "." with at
// least one digit; -1 when the text is not such a price.
int fractionDigitsOf(std::string_view text);

// Rows strictly ascending by position. Chooses the largest number of decimals, not above
// `decimals` (at most 6), at which every row's price fits in a Price (rows too large even
// without decimals are dropped and counted as skipped) and fills the series.
ImportResult finishSeries(const std::vector<PriceRow>& rows, int decimals, ImportedSeries* out);

// The reader of files whose first line names the columns; `first` is that line.
ImportResult readQuoteFile(const std::vector<TextLine>& lines, size_t first, ImportedSeries* out);
// True when a line reads as a header: letters in its fields, and no date in its first field.
bool isHeaderLine(std::string_view line);
