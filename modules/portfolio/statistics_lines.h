// The lines of the statistics box for one entry of the valuation: the whole portfolio
// (entry 0) or the filter object.
#pragma once
#include <string>
#include <vector>

#include "portfolio/amount_text.h"
#include "portfolio/statistics.h"

// `name` is the filter object's name when `filtered`, else the portfolio's name. Empty
// strings stand for the box's empty lines.
std::vector<std::string> statisticsLines(const StatEntry& e, const char* name, bool filtered, RealFormatter format);
