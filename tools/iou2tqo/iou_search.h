// Finding the IOU files of a file pattern: a native path whose last part may hold the
// wildcards "*" and "?", matched without regard to case, like a DOS directory search.
#pragma once
#include <string>
#include <vector>

constexpr size_t IOU_DIR_SIZE = 4096;

// Case-insensitive match of a name against a pattern with "*" (any run of characters) and
// "?" (one character). As in DOS, a pattern ending in ".*" also matches a name without a dot.
bool wildcardMatch(const char* pattern, const char* name);

struct IouFileList {
    char dir[IOU_DIR_SIZE];          // the directory part of the pattern; empty = current
    std::vector<std::string> names;  // matching regular files, sorted by name
};

// False when the pattern is too long; an unreadable directory gives no names.
bool findIouFiles(const char* filePattern, IouFileList* out);
