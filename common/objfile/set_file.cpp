#include "objfile/set_file.h"

#include <cstring>

#include "objfile/byte_order.h"

SetFileStatus decodeSetHeader(const uint8_t* data, size_t size) {
    if (size < 3) return SET_TRUNCATED;
    if (std::memcmp(data, "TQS", 3) != 0) return SET_NOT_SET_FILE;
    if (size < SET_HEADER_SIZE) return SET_TRUNCATED;
    if (std::memcmp(data + 3, "01.00", 5) != 0) return SET_BAD_VERSION;
    return SET_OK;
}

void encodeSetHeader(uint8_t out[SET_HEADER_SIZE]) { std::memcpy(out, "TQS01.00", SET_HEADER_SIZE); }

void decodeSetRecord(const uint8_t record[SET_RECORD_SIZE], char path[SET_RECORD_SIZE]) {
    readFixedText(path, SET_RECORD_SIZE, record, SET_PATH_MAX);
}

void encodeSetRecord(const char* path, uint8_t record[SET_RECORD_SIZE]) {
    writeFixedText(record, path, SET_RECORD_SIZE);
}

long countSetRecords(const uint8_t* data, size_t size, long* elementsRead) {
    long n = 0;
    size_t off = SET_HEADER_SIZE;
    for (;; off += SET_RECORD_SIZE, n++) {
        if (off < size && data[off] == 0) break;
        if (off >= size || size - off < SET_RECORD_SIZE) {
            if (elementsRead) *elementsRead = n;
            return -1;
        }
    }
    if (elementsRead) *elementsRead = n;
    return n;
}
