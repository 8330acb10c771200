// Creating the records of the New dialog: an object with its period and empty prices, a set
// spanning the whole calendar, a portfolio. The names are checked before anything is made.
#pragma once
#include "module/host_block.h"
#include "objects/new_period.h"

enum NewKind { NEW_OBJECT, NEW_SET, NEW_PORTFOLIO };

enum NewResult {
    NEW_DONE,
    NEW_EMPTY_NAME,      // nothing to do
    NEW_BAD_NAME,        // not a name that can become a file name
    NEW_EXISTS,          // an object or set of that name is in memory
    NEW_NO_MEMORY,
    NEW_PATH_TOO_LONG,   // directory and name do not fit a path field
};

// Whether `name` (already cleaned: trimmed, upper case) can be created as `kind`.
NewResult checkNewName(HostBlock* hb, NewKind kind, const char* name);

// The object record for the name: the default object description, the path object
// directory + name + ".TQO", no days yet. Deleted again on any failure.
NewResult createObjectRecord(HostBlock* hb, const char* name, ObjectRecord** out);
// Gives a new object its period: dayCount prices, all empty; the graph shows the period;
// the object is modified. When the prices cannot be had the object is deleted again.
NewResult giveObjectPeriod(HostBlock* hb, ObjectRecord* object, NewPeriod period);
// A set spanning the whole calendar, not modified, path set directory + name + ".TQS".
NewResult createSetRecord(HostBlock* hb, const char* name, ObjectSet** out);
// A portfolio, not modified, path set directory + name + ".TQP". Names may repeat.
NewResult createPortfolioRecord(HostBlock* hb, const char* name, Portfolio** out);

// Beeps and shows the message of a failed step (nothing for NEW_DONE and NEW_EMPTY_NAME).
void reportNewResult(HostBlock* hb, NewKind kind, NewResult result);
