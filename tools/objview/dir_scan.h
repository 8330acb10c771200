// The directory scan: the regular files that match the file pattern, sorted by name.
#pragma once
#include <cstddef>
#include <cstdint>

#include "file_pattern.h"

struct NameTable {
    int directoryFd;  // the scanned directory, for opening the files in it
    char* text;       // the names, each NUL-terminated
    size_t textSize;
    uint32_t* offsets;  // start of each name in `text`, in ascending byte order of the names
    size_t count;
};

enum ScanResult { SCAN_OK, SCAN_NOT_FOUND, SCAN_NO_MEMORY };

ScanResult scanDirectory(const FilePattern& pattern, NameTable* out);
// Sorts the names ascending, comparing bytes.
void sortNameTable(NameTable* table);
inline const char* tableName(const NameTable& t, size_t i) { return t.text + t.offsets[i]; }
void freeNameTable(NameTable* table);
