// The price-capture log TQRTPP.LOG: a sequence of fixed 75-byte records, written by the
// host's capture handler and read by the log viewer and the start-up trimming. This is the
// one codec of the record, so that the writer writes exactly what the readers read.
//
// Record bytes:
//   0      message class: '!' error, '?' warning, '~' processing information
//   1-2    message code, decimal digits
//   3      separator (a blank)
//   4-14   the date (the value of a DOS date) and the time of day (the host's time
//          encoding), two blank-separated decimal tokens
//   15-72  the message arguments, blank-separated tokens, none containing a blank
//   73-74  CR LF
#pragma once
#include <cstddef>
#include <cstdint>

#include "module/config_record.h"

constexpr char CAPTURE_LOG_NAME[] = "TQRTPP.LOG";
constexpr int32_t CAPTURE_LOG_RECORD_SIZE = 75;

constexpr int CAPTURE_LOG_CLASS_OFFSET = 0;
constexpr int CAPTURE_LOG_CODE_OFFSET = 1;
constexpr int CAPTURE_LOG_CODE_SIZE = 2;
constexpr int CAPTURE_LOG_SEPARATOR_OFFSET = 3;
constexpr int CAPTURE_LOG_DATE_TIME_OFFSET = 4;
constexpr int CAPTURE_LOG_DATE_TIME_SIZE = 11;
constexpr int CAPTURE_LOG_ARGS_OFFSET = 15;
constexpr int CAPTURE_LOG_ARGS_SIZE = 58;
constexpr int CAPTURE_LOG_LINE_END_OFFSET = 73;
constexpr int CAPTURE_LOG_MAX_CODE = 99;
// A date or time token: up to five digits when written here, up to the whole field when read.
constexpr size_t CAPTURE_LOG_NUMBER_TEXT_SIZE = CAPTURE_LOG_DATE_TIME_SIZE + 1;

// Message classes.
constexpr char CAPTURE_LOG_ERROR = '!';
constexpr char CAPTURE_LOG_WARNING = '?';
constexpr char CAPTURE_LOG_INFO = '~';

// Message-level bits of the configuration, by which the capture handler decides what it logs.
constexpr uint8_t CAPTURE_LOG_LEVEL_ERRORS = 1u << 0;
constexpr uint8_t CAPTURE_LOG_LEVEL_WARNINGS = 1u << 1;
constexpr uint8_t CAPTURE_LOG_LEVEL_INFO = 1u << 2;
constexpr uint8_t CAPTURE_LOG_LEVEL_DEBUG = 1u << 3;

// Error codes (class '!'), with their arguments in record order.
enum CaptureLogErrorCode : uint8_t {
    CAPTURE_ERROR_OPEN_OBJECT = 0,           // file
    CAPTURE_ERROR_INVALID_OBJECT = 1,        // file
    CAPTURE_ERROR_INCOMPATIBLE_OBJECT = 2,   // file
    CAPTURE_ERROR_PRICE = 3,                 // two texts
    CAPTURE_ERROR_OBJECT_FULL = 4,           // object
    CAPTURE_ERROR_OPEN_FILE = 5,             // file
    CAPTURE_ERROR_INVALID_DEFINITIONS = 6,   // file
    CAPTURE_ERROR_INCOMPATIBLE_DEFINITIONS = 7,  // file
    CAPTURE_ERROR_TIMEOUT = 8,               // channel, page, retry number
    CAPTURE_ERROR_WRONG_CHANNEL = 9,         // channel, page
    CAPTURE_ERROR_REFRESH_OVERFLOW = 10,     // none
    CAPTURE_ERROR_CREATE_TEMP = 11,          // file
    CAPTURE_ERROR_SUBPAGE_TIMEOUT = 12,      // channel, page
    CAPTURE_ERROR_SUBPAGE_RANGE = 13,        // subpage, channel, page
};
// Warning codes (class '?').
enum CaptureLogWarningCode : uint8_t {
    CAPTURE_WARNING_CHANGE = 0,        // object, new price, old price
    CAPTURE_WARNING_ABOVE_LIMIT = 1,   // object, new price, old price, limit
    CAPTURE_WARNING_BELOW_LIMIT = 2,   // object, new price, old price, limit
    CAPTURE_WARNING_UNRESOLVED = 3,    // recognition string, channel, page
    CAPTURE_WARNING_MISALIGNED = 4,    // recognition string, channel, page
};
// Processing information codes (class '~').
enum CaptureLogInfoCode : uint8_t {
    CAPTURE_INFO_SESSION_START = 0,    // version, source
    CAPTURE_INFO_PROCESSING = 1,       // two texts, shown in reverse order
    CAPTURE_INFO_BATCH_END = 2,        // none
    CAPTURE_INFO_DIVIDEND_LABEL = 10,  // object
    CAPTURE_INFO_PROCESSING_PAGE = 99,  // text, channel, page, object, two texts shown sixth -> fifth
};

// A record in memory. args holds the argument tokens joined by single blanks, terminated.
struct CaptureLogRecord {
    char messageClass;
    uint8_t code;
    uint16_t date;
    uint16_t time;
    char args[CAPTURE_LOG_ARGS_SIZE + 1];
};

// Writes the record's 75 bytes: the code as two digits, the date and time left-aligned and
// blank-padded, the arguments blank-padded, CR LF. Returns false (and writes what fits: the
// arguments cut, a code above 99 left blank so that readers take the record as unknown) when
// the record cannot be written as it is.
bool encodeCaptureLogRecord(const CaptureLogRecord& record, uint8_t out[CAPTURE_LOG_RECORD_SIZE]);
// Reads a record. Every field is read within its own bytes; the arguments stop at a NUL, keep
// only text characters (others become '?') and lose their trailing blanks. Returns true when
// the class is one of the three, the code holds digits and date and time are numbers up to
// 65535; otherwise the fields that could be read are filled and the others are 0.
bool decodeCaptureLogRecord(const uint8_t in[CAPTURE_LOG_RECORD_SIZE], CaptureLogRecord* record);

// The message code alone: false when bytes 1 and 2 hold no digits after leading blanks.
bool decodeCaptureLogCode(const uint8_t in[CAPTURE_LOG_RECORD_SIZE], uint8_t* code);
// Sets the argument tokens. Returns false, leaving the arguments empty, when a token is
// empty, contains a blank or a byte that is not text, or the tokens do not fit.
bool setCaptureLogArguments(CaptureLogRecord* record, const char* const* tokens, int count);
// Token `index` (from 0) of an argument text into out (cut to outSize - 1); false when the
// text has fewer tokens.
bool captureLogArgument(const char* args, int index, char* out, size_t outSize);
// The date and time tokens as they stand in bytes 4 to 14 (empty when missing), with bytes
// that are not text shown as '?'.
void captureLogDateTimeTokens(const uint8_t in[CAPTURE_LOG_RECORD_SIZE], char date[CAPTURE_LOG_NUMBER_TEXT_SIZE],
                              char time[CAPTURE_LOG_NUMBER_TEXT_SIZE]);
// The number of whole records in a log of `length` bytes.
int32_t captureLogRecordCount(int32_t length);

// The log's path: the configuration's log directory + "\" + "TQRTPP.LOG", without a second
// backslash when the directory ends in one (a drive root such as C:\).
void captureLogPath(const ConfigRecord& config, char* out, size_t outSize);
