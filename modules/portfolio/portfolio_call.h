// One call of the module on a portfolio window: the window, its view, the portfolio behind
// it, the filter list, the list's rows and the layout.
#pragma once
#include <vector>

#include "module/host_block.h"
#include "module/view_codecs.h"
#include "portfolio/object_names.h"
#include "portfolio/window_layout.h"

struct PortfolioCall {
    HostBlock* hb = nullptr;
    const HostServices* s = nullptr;
    WindowRecord* window = nullptr;
    PortfolioView* view = nullptr;
    Portfolio* portfolio = nullptr;  // null: "Data not in memory"
    FilterList filters;
    std::vector<Transaction*> rows;  // the listed transactions; the empty row follows them
    DateFormatPair dateFormat{};     // the list's date format
    PortfolioLayout layout{};
    bool commandGiven = false;  // the loop left a command of its own for the host
};

// Binds the current window of the host block; false when it is no portfolio window.
bool beginCall(HostBlock* hb, PortfolioCall* c);
// R: the listed transactions and the empty row.
inline int rowCount(const PortfolioCall& c) { return int(c.rows.size()) + 1; }
// The transaction of a row, or null for the empty row.
Transaction* rowTransaction(const PortfolioCall& c, int row);
// The rows counted again after a change of the filter or the list; the cursor and the page
// stay inside them.
void countRows(PortfolioCall& c);
// The filter list built again, after the window was entered or the portfolio changed.
void rebuildFilters(PortfolioCall& c);
void layOut(PortfolioCall& c);
// The list's date format: the General pair without weekday, with two-digit day, month and
// year; order and separator as configured.
DateFormatPair listDateFormat(DateFormatPair general);
