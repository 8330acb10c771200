// The window's " Portfolio" menu and the states of the items that follow the window: the
// host's Delete, Save and Print and the menu's own Properties and Statistics.
#pragma once
#include "portfolio/portfolio_call.h"

// Fills the menu records once; the host keeps only a pointer to them.
void buildPortfolioMenu(const HostBlock* hb);
void installPortfolioMenu(PortfolioCall& c);
// The item states for the cursor and the portfolio; `active` false when the loop ends.
void setItemStates(PortfolioCall& c, bool active);
void removePortfolioMenu(PortfolioCall& c);
