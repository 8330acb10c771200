// Command 56: the portfolio valued and its print-out written to the host's print destination.
#pragma once
#include "portfolio/portfolio_call.h"

void printPortfolio(PortfolioCall& c);
