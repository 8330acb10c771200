// The "Latest price for" question: the price of an object that has none in memory for today.
#pragma once
#include "module/host_block.h"

// True after Ok with the typed text read into *price; false after Cancel.
bool askLatestPrice(HostBlock* hb, const char* name, long double* price);
