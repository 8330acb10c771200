#include "object_entry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "messages.h"
#include "objfile/object_type.h"

namespace {

EntryStatus fail(ObjectEntry* e, EntryStatus status) {
    closeObjectEntry(e);
    return status;
}

}  // namespace

EntryStatus openObjectEntry(int directoryFd, const char* name, ObjectEntry* e) {
    e->name = name;
    e->fd = openat(directoryFd, name, O_RDONLY | O_CLOEXEC);
    if (e->fd < 0) return ENTRY_OPEN_FAILED;
    ObjectFileStatus status = readObjectFileHead(e->fd, &e->head);
    if (status == OBJECT_NOT_OBJECT_FILE) return fail(e, ENTRY_NOT_TQO);
    // The header is decoded before its sizes are checked, so the version can be told first,
    // unless the file is too short to hold the header.
    bool headerRead = true;
    if (status == OBJECT_TRUNCATED) {
        struct stat st;
        if (fstat(e->fd, &st) != 0) return fail(e, ENTRY_CUT_SHORT);
        if (st.st_size < 3) return fail(e, ENTRY_NOT_TQO);
        headerRead = uint64_t(st.st_size) >= OBJECT_HEADER_SIZE;
    }
    if (headerRead && e->head.header.version == OBJECT_VERSION_OTHER) return fail(e, ENTRY_BAD_VERSION);
    switch (status) {
        case OBJECT_OK: break;
        case OBJECT_TRUNCATED: return fail(e, ENTRY_CUT_SHORT);
        case OBJECT_NO_LABEL_END: return fail(e, ENTRY_NO_LABEL_END);
        default: return fail(e, ENTRY_BAD_LAYOUT);
    }
    const char* currency = e->head.info.currency;
    size_t n = std::strlen(currency);
    while (n && currency[n - 1] == ' ') n--;
    std::memcpy(e->trimmedCurrency, currency, n);
    e->trimmedCurrency[n] = 0;
    return ENTRY_OK;
}

void closeObjectEntry(ObjectEntry* e) {
    if (e->fd >= 0) close(e->fd);
    e->fd = -1;
}

const char* entryStatusMessage(EntryStatus status, bool* takesName) {
    struct StatusMessage {
        EntryStatus status;
        const char* text;
        bool takesName;
    };
    static const StatusMessage MESSAGES[] = {
        {ENTRY_OPEN_FAILED, MSG_OPEN_FAILED, true},   {ENTRY_NOT_TQO, MSG_NOT_TQO, false},
        {ENTRY_BAD_VERSION, MSG_BAD_VERSION, false},  {ENTRY_CUT_SHORT, MSG_CUT_SHORT, true},
        {ENTRY_BAD_LAYOUT, MSG_BAD_LAYOUT, true},     {ENTRY_NO_LABEL_END, MSG_NO_LABEL_END, true},
    };
    for (const StatusMessage& m : MESSAGES)
        if (m.status == status) {
            *takesName = m.takesName;
            return m.text;
        }
    *takesName = false;
    return "";
}

bool entrySelected(const RunSettings& s, const ObjectEntry& e) {
    if (s.typeFilter && !std::strchr(s.typeLetters, objectTypeLetter(e.head.info.type))) return false;
    if (s.currency[0] && std::strcmp(e.trimmedCurrency, s.currency) != 0) return false;
    return true;
}

DatesStatus entryDates(const ObjectEntry& e) {
    if (e.head.firstPos == NO_POSITION) return DATES_FIRST_NOT_TRADING_DAY;
    return objectDatesOnCalendar(e.head) ? DATES_OK : DATES_OUTSIDE_CALENDAR;
}
