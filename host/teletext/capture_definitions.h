// The capture handler's reading of TQ_TT.DEF in the program directory: the enabled pages,
// read block by block with every size checked against the file's length. The file is read
// again only when it has changed.
#pragma once
#include <sys/types.h>

#include <ctime>
#include <string>
#include <vector>

#include "module/host_block.h"
#include "module/teletext_definition.h"

// Enabled pages the capture keeps a refresh time for; more are an overflow.
constexpr size_t CAPTURE_REFRESH_TABLE_SIZE = 256;

enum DefinitionsStatus {
    DEFINITIONS_OK,
    DEFINITIONS_MISSING,       // cannot be opened
    DEFINITIONS_INVALID,       // damaged
    DEFINITIONS_INCOMPATIBLE,  // another version
};

struct CaptureDefinitions {
    DefinitionsStatus status = DEFINITIONS_MISSING;
    std::string dosPath;
    std::vector<TeletextPageDefinition> pages;  // the enabled pages, in file order
    bool overflow = false;                       // more enabled pages than the table holds
    // What the file was when it was read.
    bool known = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    struct timespec modified {};
};

// Reads the file when it is not the one read last time; true when `defs` was read anew.
bool refreshCaptureDefinitions(HostBlock* hb, CaptureDefinitions* defs);
// Reads a definition file from bytes (the same checks; for tests and fuzzing).
DefinitionsStatus decodeCaptureDefinitions(const uint8_t* data, size_t size, std::vector<TeletextPageDefinition>* pages,
                                           bool* overflow);
