// The path helpers of the modules that work with file and directory names. All outputs are
// NUL-terminated and cut to their buffer size.
#pragma once
#include <cstddef>

#include "module/host_block.h"

// Bits of the result of checkPath.
constexpr int CHECK_PATH_DIRECTORY_EXISTS = 1;
constexpr int CHECK_PATH_NOT_ONE_FILE = 2;  // a directory or a pattern rather than one file

// directory + "\" (unless the directory is empty or ends in "\" or ":") + name + extension.
char* joinPath(char* out, size_t outSize, const char* directory, const char* name, const char* extension);
// The part after the last "\" or ":", or the whole path.
char* fileNameOfPath(const char* path, char* out, size_t outSize);
// As fileNameOfPath, cut at the first ".".
char* baseNameOfPath(const char* path, char* out, size_t outSize);
// The path without a trailing "\" (a root such as C:\ keeps it); when the rest holds a ".",
// the part from the last "\" on goes too, but a root stays a root (C:\ABC.TQO gives C:\). A
// path with a "." and no "\" gives its drive ("C:ABC.TQO" gives "C:") or "".
char* directoryOfPath(const char* path, char* out, size_t outSize);
// The path after "X:", or the path itself.
const char* skipDrive(const char* path);
char* skipDrive(char* path);

// Interprets a typed path (upper-cased in place): the directory it names and the file pattern.
// Changes the drive's current directory to the typed one when that exists; the current drive
// is restored. A typed drive that cannot be made current counts as a directory that does not
// exist. Returns the CHECK_PATH_ bits.
int checkPath(HostBlock* hb, char* typedPath, char* outDirectory, size_t directorySize, char* outPattern,
              size_t patternSize);
// Makes the data drive current; the path without its drive when an ordinary or read-only
// file is found that way, else the path unchanged.
char* resolveStoredPath(HostBlock* hb, char* out, size_t outSize, const char* path);

// A name that becomes part of a path (object, set, portfolio): 1 to 8 characters, none of
// them a path separator, a drive colon, a dot, a wildcard or a control character.
bool isValidRecordName(const char* name);
