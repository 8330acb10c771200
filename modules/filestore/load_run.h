// Loading the files that the user marked (or that command 4 names): objects, sets and
// portfolios, with the replace questions, the failure choices and the progress display.
#pragma once
#include "module/host_block.h"

enum FileKind : uint8_t { KIND_OBJECTS = 0, KIND_SETS = 1, KIND_PORTFOLIOS = 2 };

// What to load: file names (8.3, as listed) in a directory, and the period for objects and sets.
struct LoadRequest {
    const char* directory;
    const char* const* names;
    int count;
    CalendarPos begin;  // first and last position of the period
    CalendarPos end;
    bool includeSetObjects;
};

// The state of one command's loads: yes to all holds for the rest of the command, and
// " &Cancel rest" ends it.
struct LoadRun {
    bool yesToAll;
    bool cancelled;
};

void loadObjectFiles(HostBlock* hb, const LoadRequest& request, LoadRun* run);
void loadSetFiles(HostBlock* hb, const LoadRequest& request, LoadRun* run);
void loadPortfolioFiles(HostBlock* hb, const LoadRequest& request, LoadRun* run);
void loadFiles(HostBlock* hb, FileKind kind, const LoadRequest& request, LoadRun* run);
