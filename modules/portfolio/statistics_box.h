// Command 55: the statistics box of the portfolio, or of the filter object when a filter is
// set, with a single "&Ok".
#pragma once
#include "portfolio/portfolio_call.h"

void showStatistics(PortfolioCall& c);
