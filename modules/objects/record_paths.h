// The file paths that new records and set elements get, and the clean-up of typed names.
#pragma once
#include <cstddef>

#include "module/host_block.h"

// directory joined with name and extension, when the result fits a record's path field
// (RECORD_PATH_SIZE); false, and `out` empty, when it does not.
bool recordPath(char* out, const char* directory, const char* name, const char* extension);
// The stored path of a set element named `name`: the loaded object's path as resolve stored
// path gives it, else the configured object directory joined with the name and ".TQO".
// False, and `out` empty, when the path does not fit.
bool storedElementPath(HostBlock* hb, const char* name, char* out);
// A typed name or path loses its leading and trailing blanks and is upper-cased, in place.
char* cleanTypedText(HostBlock* hb, char* text);
