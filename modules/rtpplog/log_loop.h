// The log window's event loop: following the file, the key table, the scroll bars, the
// pointer outside the text for the host, and the window's commands.
#pragma once
#include "rtpplog/log_call.h"

enum LogKeyResult : uint8_t {
    LOG_KEY_NOT_MINE,  // for the host
    LOG_KEY_MOVED,     // the view moved
    LOG_KEY_REFUSED,   // a key of the table that cannot move the view now
};
// The key table on a view of `rows` rows and `columns` columns.
LogKeyResult applyLogKey(LogView* v, int key, int rows, int columns);

// True for the commands the window carries out itself: 7, 8, 11, 56 and 60.
bool isLogCommand(uint8_t code);
void runLogCommand(LogCall& c, uint8_t code);
// One pass's look at the log: when its length changed, the window follows (the lines at
// the new end with "Lock to last", else the position text and bars).
void followLog(LogCall& c);
void runLogLoop(LogCall& c);
