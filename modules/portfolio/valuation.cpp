#include "portfolio/valuation.h"

#include "portfolio/current_price.h"
#include "portfolio/latest_price_dialog.h"

namespace {

bool lookupPrice(void* context, const char* name, long double* price, uint8_t* decimals) {
    const HostBlock* hb = static_cast<const HostBlock*>(context);
    const ObjectRecord* o = nullptr;
    int32_t i = -1;
    if (!findCurrentPrice(hb, name, &o, &i)) return false;
    *price = priceValue(o->prices[i], o->info.precisionBits);
    *decimals = o->info.decimalsShown;
    return true;
}

bool askPrice(void* context, const char* name, long double* price) {
    return askLatestPrice(static_cast<HostBlock*>(context), name, price);
}

}  // namespace

ValuationResult valuePortfolio(HostBlock* hb, const Portfolio* p, const FilterList& names, Valuation* out) {
    const HostServices& s = hb->services;
    *out = Valuation{};
    void* block = s.alloc_far(uint32_t(sizeof(StatEntry) * size_t(names.count)), 1);
    if (!block) {
        s.beep();
        return VALUATION_NO_MEMORY;
    }
    out->entries = static_cast<StatEntry*>(block);
    out->count = names.count;
    initStatEntries(out->entries, out->count, names.items.data());
    PriceSource source{hb, lookupPrice, askPrice};
    if (!computeStatistics(p->transactions, out->entries, out->count, source)) {
        freeValuation(hb, out);
        return VALUATION_CANCELLED;
    }
    return VALUATION_OK;
}

void freeValuation(HostBlock* hb, Valuation* v) {
    if (v->entries) hb->services.free_far(v->entries, 1);
    *v = Valuation{};
}
