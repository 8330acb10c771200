// One object file of the run: opened, its head read and checked, and its filters applied.
#pragma once
#include "objfile/object_file_reader.h"
#include "run_settings.h"

enum EntryStatus {
    ENTRY_OK,
    ENTRY_OPEN_FAILED,
    ENTRY_NOT_TQO,
    ENTRY_BAD_VERSION,
    ENTRY_CUT_SHORT,
    ENTRY_BAD_LAYOUT,
    ENTRY_NO_LABEL_END,
};

struct ObjectEntry {
    const char* name;  // the file name as found in the directory
    int fd;
    ObjectFileHead head;  // reused from file to file
    char trimmedCurrency[8];
};

// Opens `name` in the directory and reads its head. On anything but ENTRY_OK the file is
// closed again. The message for each status is in entryStatusMessage.
EntryStatus openObjectEntry(int directoryFd, const char* name, ObjectEntry* entry);
void closeObjectEntry(ObjectEntry* entry);
// The message format for a status; it takes the file name when `takesName` is set.
const char* entryStatusMessage(EntryStatus status, bool* takesName);

// The type and currency filters of the run.
bool entrySelected(const RunSettings& settings, const ObjectEntry& entry);

enum DatesStatus { DATES_OK, DATES_FIRST_NOT_TRADING_DAY, DATES_OUTSIDE_CALENDAR };
// Whether every price of the file has its day on the calendar.
DatesStatus entryDates(const ObjectEntry& entry);
