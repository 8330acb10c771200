// Object names from IOU quotes and the object files they name. A name becomes part of a path,
// so it is checked first; the file NAME.TQO is then found in the object directory without
// regard to case: the upper-case name is tried first, and otherwise a table of the
// directory's object files, read once per run.
#pragma once
#include <cstddef>
#include <vector>

constexpr size_t OBJECT_NAME_MAX = 8;
constexpr size_t OBJECT_FILE_NAME_SIZE = OBJECT_NAME_MAX + 4 + 1;  // "NAME.TQO" and a NUL

// 1 to 8 characters, none of them a path separator, a drive colon, a dot, a wildcard or a
// control character.
bool isSafeObjectName(const char* name, size_t length);
// "NAME.TQO" with the name upper-cased; the name must be safe.
void objectFileName(const char* name, size_t length, char out[OBJECT_FILE_NAME_SIZE]);
// `dir` + "/" + `fileName`, or the file name alone when `dir` is empty. False when too long.
bool joinObjectPath(const char* dir, const char* fileName, char* out, size_t size);

struct ObjectFileEntry {
    char key[OBJECT_FILE_NAME_SIZE];     // the name upper-cased
    char actual[OBJECT_FILE_NAME_SIZE];  // as it is in the directory
};

struct ObjectDirectory {
    const char* dir;  // empty = current directory
    bool scanned;
    std::vector<ObjectFileEntry> entries;  // sorted by key
};

void initObjectDirectory(ObjectDirectory* d, const char* dir);
// The name in the directory of the file whose upper-cased name is `key`; false when none.
bool findObjectFile(ObjectDirectory* d, const char* key, char actual[OBJECT_FILE_NAME_SIZE]);
