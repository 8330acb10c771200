// The print-out of a portfolio (command 56): the header with the date, a rule of 79 "=",
// the column lines, one line per object and the totals under their dashes.
#pragma once
#include <string>
#include <vector>

#include "portfolio/amount_text.h"
#include "portfolio/statistics.h"

// The pieces of the print-out in the order they are written.
std::vector<std::string> printOutPieces(const StatEntry* entries, int count, const char* portfolioName,
                                        const char* dateText, RealFormatter format);
