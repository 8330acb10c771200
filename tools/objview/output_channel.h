// Where the listing goes: the report file, or the console with text colours and paging.
// Every line of the listing passes through outputLine; start and scan messages go straight
// to the console with consolePrint. Both are buffered.
#pragma once
#include <cstddef>
#include <cstdint>

// Text colours of the listing on a terminal.
enum TextColour : uint8_t { COLOUR_LIGHT_GREY = 7, COLOUR_LIGHT_GREEN = 10, COLOUR_LIGHT_RED = 12 };

struct OutputBuffer {
    int fd;
    bool failed;  // a write failed
    size_t used;
    char data[1 << 16];
};

struct OutputChannel {
    OutputBuffer console;
    OutputBuffer report;
    bool toReport;           // a report file is open
    bool consoleIsTerminal;  // standard output is a terminal: colours and beeps
    int keyboardFd;          // where key waits read from; -1 = no key waits
    int pageLength;          // 0 = no paging
    int lineCount;
    TextColour colour;
    bool colourChanged;  // a colour code has been written
    int64_t lastFlushMs;
};

void outputInit(OutputChannel* ch);
// Opens the report file (truncating it) and sends the listing there. A file that holds an
// object file is left alone: a report never overwrites one.
enum ReportOpenResult { REPORT_OPENED, REPORT_CANNOT_OPEN, REPORT_IS_OBJECT_FILE };
ReportOpenResult outputOpenReport(OutputChannel* ch, const char* name);
// Turns paging on with the given page length; without key waits nothing is paged.
void outputSetPaging(OutputChannel* ch, int pageLength);

// The output routine of the listing.
void outputLine(OutputChannel* ch, const char* format, ...) __attribute__((format(printf, 2, 3)));
void outputText(OutputChannel* ch, const char* text, size_t length);
void outputColour(OutputChannel* ch, TextColour colour);

// Straight to the console, also when a report file is used.
void consolePrint(OutputChannel* ch, const char* format, ...) __attribute__((format(printf, 2, 3)));
void consoleText(OutputChannel* ch, const char* text, size_t length);
// The refusal signal: the bell, on a terminal only.
void consoleBeep(OutputChannel* ch);
// The key prompt of the end of the detail listing, when key waits are possible.
void outputFinalKeyWait(OutputChannel* ch);

// Flushes both buffers and closes the report file; false when the report could not be written.
bool outputClose(OutputChannel* ch);
void consoleFlush(OutputChannel* ch);
