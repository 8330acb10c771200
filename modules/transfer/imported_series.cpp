#include "transfer/imported_series.h"

void fillSeries(const std::vector<DatedPrice>& rows, ImportedSeries* out) {
    out->prices.clear();
    if (rows.empty()) return;
    out->firstPos = rows.front().pos;
    out->prices.assign(size_t(rows.back().pos - rows.front().pos) + 1, PRICE_NA);
    for (const DatedPrice& r : rows) out->prices[size_t(r.pos - out->firstPos)] = r.price;
}
