// A run of consecutive prices of an object file, read with one read.
#pragma once
#include <cstdint>

#include "objfile/object_file_reader.h"

// Room for the prices the views need at once: two years of trading days and the report day.
constexpr uint32_t PRICE_WINDOW_MAX = PERIOD_TWO_YEARS + 1;

struct PriceWindow {
    uint32_t first;  // index in the file of prices[0]
    uint32_t count;
    Price prices[PRICE_WINDOW_MAX];
};

// Reads the prices at indexes first .. last (inclusive, last - first < PRICE_WINDOW_MAX) of
// the file. False when they are not all in the file or cannot be read.
bool readPriceWindow(int fd, const ObjectFileHead& head, uint32_t first, uint32_t last, PriceWindow* out);
inline Price windowPrice(const PriceWindow& w, uint32_t index) { return w.prices[index - w.first]; }
