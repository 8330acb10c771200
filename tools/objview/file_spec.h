// The file pattern of the command line: a Linux directory part used as typed, then a
// name and an extension with DOS wildcards ("*" any run of characters, "?" one character or
// none at the end) that match without regard to case.
#pragma once
#include <string>

struct FileSpec {
    std::string directory;  // as typed, ending in "/" unless empty
    std::string name;       // upper case; "*" when the pattern names no name
    std::string extension;  // upper case, without the "."; "TQO" when none is given
};

FileSpec splitFileSpec(const char* spec);
// The search pattern as shown in messages: directory + name + "." + extension.
std::string fileSpecPattern(const FileSpec& spec);
// True when a directory entry's name matches the name and extension of the pattern.
bool fileSpecMatches(const FileSpec& spec, const char* fileName);
