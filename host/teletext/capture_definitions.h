// The capture handler's reading of TQ_TT.DEF in the program directory: the enabled pages,
// read block by block with every size checked against the file's length. The file is read
// again only when it has changed.
#pragma once
#include <sys/types.h>

#include <ctime>
#include <string>
#include <vector>

#include "host/teletext/definition_pages.h"
#include "module/host_block.h"
#include "module/teletext_definition.h"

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
