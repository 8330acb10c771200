// The current price of an object: its price of today, or, when today's day holds no price
// (empty, N/A or N/T), its latest real price before that among its loaded days. Markers are
// never taken for prices.
#pragma once
#include <cstdint>

#include "module/host_block.h"

// The index into the object's prices of its current price, given today's calendar position
// (-1 when today lies outside the calendar); -1 when today is not among the loaded days or
// no loaded day up to today holds a real price.
int32_t currentPriceIndex(const ObjectRecord* object, int32_t todayPos);

// Today's calendar position, or -1.
int32_t todayPosition(const HostBlock* hb);

// The loaded object of that name with a current price: true with the object and the index.
bool findCurrentPrice(const HostBlock* hb, const char* name, const ObjectRecord** object, int32_t* index);

// A raw price as a number of items' worth: raw / 2^precisionBits.
long double priceValue(uint32_t raw, int precisionBits);
