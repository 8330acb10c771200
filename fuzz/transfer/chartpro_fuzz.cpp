// Feeds arbitrary bytes to the ChartPro reader.
#include <cstdint>

#include "series_check.h"
#include "transfer/chartpro.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ImportedSeries s;
    checkSeries(readChartPro(data, size, &s), s);
    return 0;
}
