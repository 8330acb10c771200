// The Properties dialog of a transaction: date (with a scroll bar over the whole calendar),
// object, price, event, number of items and value, Ok and Cancel.
#pragma once
#include "portfolio/portfolio_call.h"

// True when Ok stored a change into the transaction (the caller marks the portfolio
// modified and repaints); false after Cancel or an Ok that changed nothing.
bool runPropertiesDialog(PortfolioCall& c, Transaction* t);
