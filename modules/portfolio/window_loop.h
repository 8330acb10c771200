// The window's input loop (sub-event 3): the filter choice list, the "!" button, the scroll
// bar, clicks on rows, the key table and the host's menu short-cuts. A command chosen in
// the loop ends it and is left in the host block for the host to carry out.
#pragma once
#include "portfolio/portfolio_call.h"

void runInputLoop(PortfolioCall& c);
