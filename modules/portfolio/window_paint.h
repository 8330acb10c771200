// Drawing a portfolio window: the top line, the rule, the heading, the rows with the
// selection bar and the scroll bar; "Data not in memory" for a window without portfolio.
#pragma once
#include "portfolio/portfolio_call.h"

void paintWindow(PortfolioCall& c, bool active);
void paintTopLine(PortfolioCall& c);
void paintRows(PortfolioCall& c);
void paintScrollBar(PortfolioCall& c, bool active);
void paintNoData(PortfolioCall& c);
// The current price text of an object for the top line; false for "N/A".
bool currentPriceText(const HostBlock* hb, const char* name, char* out, size_t size);
