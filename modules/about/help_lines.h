// Reading the help file a line at a time through the host's file services. A line ends at a
// carriage return (a line feed right after it is skipped) or at a line feed alone, and holds
// at most HELP_LINE_MAX characters: a longer one goes on as the next line.
#pragma once
#include <cstddef>
#include <cstdint>

#include "module/host_block.h"

constexpr int HELP_LINE_MAX = 81;
constexpr uint16_t HELP_LINE_COUNT_MAX = 65535;

struct HelpReader {
    const HostServices* s;
    int handle;
    uint8_t buffer[1024];
    int at, end;
    uint32_t position;  // of the next byte in the file
    bool ended;
};

void startHelpReader(HelpReader* r, const HostServices* s, int handle);
// The next line into `out` (HELP_LINE_MAX + 1 bytes, NUL-terminated); false at the end.
bool nextHelpLine(HelpReader* r, char out[HELP_LINE_MAX + 1]);
// The lines of the file from its start, with the host's progress display over `length`.
uint16_t countHelpLines(const HostServices* s, int handle, uint32_t length);
