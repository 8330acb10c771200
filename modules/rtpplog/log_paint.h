// Drawing the log window: the lines of the visible records, the position text and the two
// scroll bars.
#pragma once
#include "rtpplog/log_call.h"

// The log's length, the file opened and closed again at once; -1 when it cannot be opened.
int32_t logFileLength(const LogCall& c);
// Reads only the visible records: opens the log, takes its length (the view follows a
// change), places the top line and draws the lines, or "No messages" for an empty or
// missing log. The file is closed again before this returns.
void drawLogLines(LogCall& c);
// The position text and both bars; `active` draws them as in the active window.
void drawLogFrame(LogCall& c, bool active);
// "No messages." in the middle of the window (a print of a log that cannot be opened).
void drawLogNotice(LogCall& c, const char* text);
