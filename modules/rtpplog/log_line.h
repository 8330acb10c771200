// A capture log record turned into the line the log window shows, prints and copies: the
// date and time, then the message of the record's class and code filled in with its
// argument tokens, and the colour of the line.
#pragma once
#include <cstddef>
#include <cstdint>

#include "module/capture_log_record.h"
#include "module/host_block.h"
#include "module/service_args.h"

constexpr int LOG_LINE_MAX = 140;          // characters of a display line at most
constexpr size_t LOG_LINE_BUFFER_SIZE = 142;  // a line and its terminator always fit

// Lines without a colour of their own.
constexpr int LOG_COLOR_DEFAULT = COLOR_BLACK;

// The host's formatting that the conversion uses.
struct LogLineFormat {
    char* (*formatDate)(PackedDate date, const DateFormatPair* format, char* buffer);  // buffer of 64
    char* (*formatTime)(uint16_t time, char* buffer);                                  // buffer of 64
    char* (*formatPrice)(Price price, int precisionBits, int decimals, char* buffer);  // buffer of 64
    Price (*parsePrice)(const char* text, int precisionBits, int* error);
    uint32_t (*percentChange)(Price earlier, Price later, int precisionBits);
    DateFormatPair dateFormat;  // the "General" format
};
LogLineFormat logLineFormat(HostBlock* hb);

// Writes the display line of a record, at most LOG_LINE_MAX characters, and returns its
// colour. Bytes that are not text never reach the line; a date or time that is not a
// valid number is shown as it stands; a record of an unknown class or code, or with fewer
// argument tokens than its message uses, gives only the date and time.
int captureLogLine(const uint8_t record[CAPTURE_LOG_RECORD_SIZE], const LogLineFormat& format,
                   char line[LOG_LINE_BUFFER_SIZE]);
