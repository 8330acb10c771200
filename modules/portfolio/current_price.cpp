#include "portfolio/current_price.h"

#include <cmath>

int32_t currentPriceIndex(const ObjectRecord* object, int32_t todayPos) {
    if (!object || !object->prices || todayPos < 0) return -1;
    int32_t i = todayPos - int32_t(object->firstPos);
    if (i < 0 || i >= int32_t(object->dayCount)) return -1;
    while (i >= 0 && isPriceMarker(object->prices[i])) i--;
    return i;
}

int32_t todayPosition(const HostBlock* hb) {
    const HostServices& s = hb->services;
    const PackedDate* at = s.calendar_position(s.today());
    return at ? int32_t(at - hb->calendar) : -1;
}

bool findCurrentPrice(const HostBlock* hb, const char* name, const ObjectRecord** object, int32_t* index) {
    const ObjectRecord* o = hb->services.find_object(name);
    int32_t i = currentPriceIndex(o, todayPosition(hb));
    if (i < 0) return false;
    *object = o;
    *index = i;
    return true;
}

long double priceValue(uint32_t raw, int precisionBits) { return std::ldexp(static_cast<long double>(raw), -precisionBits); }
