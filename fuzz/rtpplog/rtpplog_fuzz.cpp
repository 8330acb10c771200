// Feeds arbitrary bytes to the capture log record reader as a log file: every whole record
// is read, written back and read again, and turned into its display line, which must stay
// within the line and hold only text.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "objfile/price.h"
#include "rtpplog/log_line.h"

namespace {

char* formatDate(PackedDate date, const DateFormatPair*, char* buffer) {
    // As long as the host's longest date text.
    std::snprintf(buffer, 40, "Wednesday 30-September-%05u-and-more", unsigned(date));
    return buffer;
}
char* formatTime(uint16_t time, char* buffer) {
    std::snprintf(buffer, 12, "%02u:%02u AM", unsigned(time >> 11), unsigned((time >> 5) & 63));
    return buffer;
}
char* formatPrice(Price price, int bits, int decimals, char* buffer) {
    formatPriceOrMarker(price, bits, decimals, buffer, PRICE_TEXT_SIZE);
    return buffer;
}
Price parse(const char* text, int bits, int* error) {
    Price p = PRICE_EMPTY;
    *error = parsePrice(text, bits, &p) != 0;
    return p;
}
uint32_t percent(Price a, Price b, int) { return a > b ? a - b : b - a; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const LogLineFormat format = {formatDate, formatTime, formatPrice, parse, percent, {}};
    int32_t count = captureLogRecordCount(int32_t(size > 0x7FFFFFFF ? 0x7FFFFFFF : size));
    for (int32_t i = 0; i < count; i++) {
        const uint8_t* in = data + size_t(i) * CAPTURE_LOG_RECORD_SIZE;
        CaptureLogRecord r;
        bool ok = decodeCaptureLogRecord(in, &r);
        uint8_t out[CAPTURE_LOG_RECORD_SIZE];
        if (encodeCaptureLogRecord(r, out) && ok) {
            CaptureLogRecord again;
            if (!decodeCaptureLogRecord(out, &again) || again.messageClass != r.messageClass || again.code != r.code ||
                again.date != r.date || again.time != r.time || std::strcmp(again.args, r.args) != 0)
                std::abort();
        }
        char line[LOG_LINE_BUFFER_SIZE];
        captureLogLine(in, format, line);
        size_t n = std::strlen(line);
        if (n > size_t(LOG_LINE_MAX)) std::abort();
        for (size_t k = 0; k < n; k++)
            if (uint8_t(line[k]) < 0x20 || uint8_t(line[k]) >= 0x7F) std::abort();
    }
    return 0;
}
