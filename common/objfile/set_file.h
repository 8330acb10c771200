// The set file (.TQS): "TQS", "01.00", one 61-byte record per element holding the element's
// stored path, NUL-terminated, and a single 0 byte at the end.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr size_t SET_HEADER_SIZE = 8;
constexpr size_t SET_RECORD_SIZE = 61;
constexpr size_t SET_PATH_MAX = SET_RECORD_SIZE - 1;

enum SetFileStatus { SET_OK, SET_NOT_SET_FILE, SET_BAD_VERSION, SET_TRUNCATED };

// Checks the 8 header bytes (`size` bytes at data).
SetFileStatus decodeSetHeader(const uint8_t* data, size_t size);
void encodeSetHeader(uint8_t out[SET_HEADER_SIZE]);

// One element record; a record whose first byte is 0 is the end of the list. `path` gets at
// most 60 characters and its NUL.
inline bool isSetEndRecord(const uint8_t* record) { return record[0] == 0; }
void decodeSetRecord(const uint8_t record[SET_RECORD_SIZE], char path[SET_RECORD_SIZE]);
// Paths longer than 60 characters are cut; callers check lengths first.
void encodeSetRecord(const char* path, uint8_t record[SET_RECORD_SIZE]);

// Whole-file helpers: the size of a file of `count` elements; walking a file in memory gives
// the element count, or -1 when the end byte is missing (the elements before it still count
// through `elementsRead`).
inline size_t setFileSize(size_t count) { return SET_HEADER_SIZE + count * SET_RECORD_SIZE + 1; }
long countSetRecords(const uint8_t* data, size_t size, long* elementsRead);
