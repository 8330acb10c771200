// Feeds arbitrary bytes to the Beurs reader; the first two bytes choose "today".
#include <cstdint>

#include "series_check.h"
#include "transfer/beurs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    CalendarPos today = CalendarPos((data[0] | data[1] << 8) % CALENDAR_DAYS);
    ImportedSeries s;
    checkSeries(readBeurs(data + 2, size - 2, today, &s), s);
    return 0;
}
