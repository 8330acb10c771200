// The file pattern of the command line: a Linux directory part used as typed, then a
// name and an extension with DOS wildcards ("*" any run of characters, "?" one character or
// none at the end) that match without regard to case.
#pragma once
#include <string>

struct FilePattern {
    std::string directory;  // as typed, ending in "/" unless empty
    std::string name;       // upper case; "*" when the pattern names no name
    std::string extension;  // upper case, without the "."; "TQO" when none is given
};

FilePattern splitFilePattern(const char* pattern);
// The search pattern as shown in messages: directory + name + "." + extension.
std::string filePatternText(const FilePattern& pattern);
// True when a directory entry's name matches the name and extension of the pattern.
bool filePatternMatches(const FilePattern& pattern, const char* fileName);
