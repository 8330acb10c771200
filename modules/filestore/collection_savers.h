// Saving sets and portfolios: each file is written whole.
#pragma once
#include "module/host_block.h"

// Saves the set's loaded and modified objects first (unless `withoutObjects`), then the set
// itself when it is modified. `showSavingBox`: put up "Saving..." while it writes. 1 = go on,
// 0 = cancel the rest of the run.
int saveSet(HostBlock* hb, ObjectSet* set, int lastItem, bool withoutObjects, bool showSavingBox);
// Saves the portfolio when it is modified. 1 or 0 as above.
int savePortfolio(HostBlock* hb, Portfolio* portfolio, int lastItem);
