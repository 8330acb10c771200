// Feeds arbitrary bytes to the Comma text reader, header dialects included.
#include <cstdint>

#include "series_check.h"
#include "transfer/comma_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ImportedSeries s;
    checkSeries(readCommaText(data, size, &s), s);
    return 0;
}
