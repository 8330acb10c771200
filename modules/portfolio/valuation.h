// One valuation of a portfolio for the statistics box or the print-out: the table with an
// entry per name of the filter list, from the host's memory, priced at the current prices or
// at the prices the user types.
#pragma once
#include "module/host_block.h"
#include "portfolio/object_names.h"
#include "portfolio/statistics.h"

enum ValuationResult { VALUATION_OK, VALUATION_NO_MEMORY, VALUATION_CANCELLED };

struct Valuation {
    StatEntry* entries = nullptr;  // from alloc_far
    int count = 0;
};

// Builds and computes the table; on VALUATION_NO_MEMORY the host has beeped. The table is
// freed again unless the result is VALUATION_OK.
ValuationResult valuePortfolio(HostBlock* hb, const Portfolio* p, const FilterList& names, Valuation* out);
void freeValuation(HostBlock* hb, Valuation* v);
