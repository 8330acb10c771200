#include "module/capture_log_record.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr uint8_t BLANK = ' ';
constexpr char NOT_TEXT = '?';
constexpr uint32_t LARGEST_NUMBER = 65535;

bool isText(uint8_t c) { return c >= 0x20 && c < 0x7F; }

// A decimal number filling the token [p, end), no larger than LARGEST_NUMBER.
bool parseNumber(const char* p, const char* end, uint32_t* value) {
    if (p == end) return false;
    uint32_t v = 0;
    for (; p < end; p++) {
        if (*p < '0' || *p > '9') return false;
        v = v * 10 + uint32_t(*p - '0');
        if (v > LARGEST_NUMBER) return false;
    }
    *value = v;
    return true;
}

// The bytes of a field as text: stops at a NUL, bytes that are not text become '?'.
size_t fieldText(const uint8_t* field, size_t size, char* out) {
    size_t n = 0;
    for (; n < size && field[n] != 0; n++) out[n] = isText(field[n]) ? char(field[n]) : NOT_TEXT;
    out[n] = 0;
    return n;
}

// The first two blank-separated tokens of a text, each cut to CAPTURE_LOG_NUMBER_TEXT_SIZE - 1.
void firstTwoTokens(const char* text, char first[CAPTURE_LOG_NUMBER_TEXT_SIZE], char second[CAPTURE_LOG_NUMBER_TEXT_SIZE]) {
    if (!captureLogArgument(text, 0, first, CAPTURE_LOG_NUMBER_TEXT_SIZE)) first[0] = 0;
    if (!captureLogArgument(text, 1, second, CAPTURE_LOG_NUMBER_TEXT_SIZE)) second[0] = 0;
}

bool decodeCode(const uint8_t* field, uint8_t* code) {
    // Leading blanks, then the digits up to the end of the field or the first other byte.
    int i = 0;
    while (i < CAPTURE_LOG_CODE_SIZE && field[i] == BLANK) i++;
    int first = i;
    uint32_t v = 0;
    for (; i < CAPTURE_LOG_CODE_SIZE && field[i] >= '0' && field[i] <= '9'; i++) v = v * 10 + uint32_t(field[i] - '0');
    if (i == first) return false;
    *code = uint8_t(v);
    return true;
}

}  // namespace

bool encodeCaptureLogRecord(const CaptureLogRecord& record, uint8_t out[CAPTURE_LOG_RECORD_SIZE]) {
    bool whole = true;
    std::memset(out, BLANK, CAPTURE_LOG_RECORD_SIZE);
    out[CAPTURE_LOG_CLASS_OFFSET] = uint8_t(record.messageClass);
    if (record.code <= CAPTURE_LOG_MAX_CODE) {
        out[CAPTURE_LOG_CODE_OFFSET] = uint8_t('0' + record.code / 10);
        out[CAPTURE_LOG_CODE_OFFSET + 1] = uint8_t('0' + record.code % 10);
    } else {
        whole = false;
    }
    // Two numbers of at most five digits and a blank always fill at most the 11 bytes.
    char dateTime[CAPTURE_LOG_DATE_TIME_SIZE + 1];
    int n = std::snprintf(dateTime, sizeof dateTime, "%u %u", unsigned(record.date), unsigned(record.time));
    std::memcpy(out + CAPTURE_LOG_DATE_TIME_OFFSET, dateTime, size_t(n));
    size_t args = 0;
    while (args < sizeof record.args && record.args[args] != 0) args++;
    if (args > size_t(CAPTURE_LOG_ARGS_SIZE)) {
        args = CAPTURE_LOG_ARGS_SIZE;
        whole = false;
    }
    std::memcpy(out + CAPTURE_LOG_ARGS_OFFSET, record.args, args);
    out[CAPTURE_LOG_LINE_END_OFFSET] = '\r';
    out[CAPTURE_LOG_LINE_END_OFFSET + 1] = '\n';
    return whole;
}

bool decodeCaptureLogRecord(const uint8_t in[CAPTURE_LOG_RECORD_SIZE], CaptureLogRecord* record) {
    std::memset(record, 0, sizeof *record);
    record->messageClass = char(in[CAPTURE_LOG_CLASS_OFFSET]);
    bool ok = record->messageClass == CAPTURE_LOG_ERROR || record->messageClass == CAPTURE_LOG_WARNING ||
              record->messageClass == CAPTURE_LOG_INFO;
    if (!decodeCode(in + CAPTURE_LOG_CODE_OFFSET, &record->code)) ok = false;

    char date[CAPTURE_LOG_NUMBER_TEXT_SIZE], time[CAPTURE_LOG_NUMBER_TEXT_SIZE];
    captureLogDateTimeTokens(in, date, time);
    uint32_t v = 0;
    if (parseNumber(date, date + std::strlen(date), &v)) record->date = uint16_t(v);
    else ok = false;
    if (parseNumber(time, time + std::strlen(time), &v)) record->time = uint16_t(v);
    else ok = false;

    size_t n = fieldText(in + CAPTURE_LOG_ARGS_OFFSET, CAPTURE_LOG_ARGS_SIZE, record->args);
    while (n > 0 && record->args[n - 1] == ' ') record->args[--n] = 0;
    return ok;
}

bool decodeCaptureLogCode(const uint8_t in[CAPTURE_LOG_RECORD_SIZE], uint8_t* code) {
    return decodeCode(in + CAPTURE_LOG_CODE_OFFSET, code);
}

bool setCaptureLogArguments(CaptureLogRecord* record, const char* const* tokens, int count) {
    char joined[sizeof record->args];
    size_t used = 0;
    for (int i = 0; i < count; i++) {
        size_t length = std::strlen(tokens[i]);
        if (length == 0) return record->args[0] = 0, false;
        for (size_t k = 0; k < length; k++)
            if (tokens[i][k] == ' ' || !isText(uint8_t(tokens[i][k]))) return record->args[0] = 0, false;
        size_t needed = length + (i > 0 ? 1 : 0);
        if (used + needed > size_t(CAPTURE_LOG_ARGS_SIZE)) return record->args[0] = 0, false;
        if (i > 0) joined[used++] = ' ';
        std::memcpy(joined + used, tokens[i], length);
        used += length;
    }
    joined[used] = 0;
    std::memcpy(record->args, joined, used + 1);
    return true;
}

bool captureLogArgument(const char* args, int index, char* out, size_t outSize) {
    const char* p = args;
    for (int i = 0;; i++) {
        while (*p == ' ') p++;
        if (!*p) break;
        const char* start = p;
        while (*p && *p != ' ') p++;
        if (i == index) {
            size_t n = size_t(p - start);
            if (outSize == 0) return true;
            if (n > outSize - 1) n = outSize - 1;
            std::memcpy(out, start, n);
            out[n] = 0;
            return true;
        }
    }
    if (outSize > 0) out[0] = 0;
    return false;
}

void captureLogDateTimeTokens(const uint8_t in[CAPTURE_LOG_RECORD_SIZE], char date[CAPTURE_LOG_NUMBER_TEXT_SIZE],
                              char time[CAPTURE_LOG_NUMBER_TEXT_SIZE]) {
    char field[CAPTURE_LOG_DATE_TIME_SIZE + 1];
    fieldText(in + CAPTURE_LOG_DATE_TIME_OFFSET, CAPTURE_LOG_DATE_TIME_SIZE, field);
    firstTwoTokens(field, date, time);
}

int32_t captureLogRecordCount(int32_t length) { return length > 0 ? length / CAPTURE_LOG_RECORD_SIZE : 0; }

void captureLogPath(const ConfigRecord& config, char* out, size_t outSize) {
    if (outSize == 0) return;
    char directory[CONFIG_PATH_SIZE];
    configText(config, CFG_LOG_DIRECTORY, CONFIG_PATH_SIZE, directory);
    size_t n = std::strlen(directory);
    const char* separator = n > 0 && directory[n - 1] == '\\' ? "" : "\\";
    std::snprintf(out, outSize, "%s%s%s", directory, separator, CAPTURE_LOG_NAME);
}
