// Loading one object file: the days of a period that the file holds, and the labels of the
// period, into a new object record of the host.
#pragma once
#include "module/host_block.h"

enum ObjectLoadResult {
    LOAD_BAD_VERSION = 0,   // the version is not "01.60"
    LOAD_NOT_OBJECT = 1,    // the magic is not "TQO"
    LOAD_IN_MEMORY = 2,     // an object of that name is already loaded; nothing was read
    LOAD_OK = 3,
    LOAD_OPEN_FAILED = 4,
    LOAD_NO_MEMORY = 5,
    LOAD_READ_ERROR = 6,    // also a file cut short or malformed
    LOAD_PATH_TOO_LONG = 7, // the path does not fit the record: the object could not be saved back
};

// The largest fraction bits of a price that can be typed (six decimals); a file with more is
// refused as a bad file.
constexpr int MAX_PRECISION_BITS = 21;

// Loads `path` as object `name` with the period [p0, p1] (calendar positions). Holds the
// file-busy bit and the file's lock while it reads. On LOAD_OK, set elements waiting for an
// object of that name are bound to it.
ObjectLoadResult loadObject(HostBlock* hb, const char* name, const char* path, CalendarPos p0, CalendarPos p1);
// Binds the elements without an object whose name is the object's; an element whose stored
// file is gone takes the object's path, and its set counts as changed.
void bindSetElements(HostBlock* hb, ObjectRecord* object);
// A save that was killed after its temporary file was complete but before that file took the
// object file's name leaves no file at `path` and a whole file at its TMP name: this
// finishes the rename. Nothing happens otherwise.
void finishInterruptedSave(HostBlock* hb, const char* path);
