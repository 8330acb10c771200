// The changes that the set dialog makes to a set: its elements, their names and paths, a
// quick fill with every object in memory. After a change the set is modified and every
// editor window that shows it starts again at its first row and column.
#pragma once
#include "module/host_block.h"

enum SetEditResult {
    SET_EDIT_DONE,
    SET_EDIT_NOTHING,        // nothing to change
    SET_EDIT_EXISTS,         // an element of that name is in the set
    SET_EDIT_NOT_FOUND,      // no element of that name
    SET_EDIT_BAD_NAME,       // not a name that can become a file name
    SET_EDIT_PATH_TOO_LONG,  // the stored path does not fit
    SET_EDIT_NO_MEMORY,
};

// The set that the dialog starts with: `currentRecord` when it is a listed set (in the set
// list and not a single-object set), else the last listed set; null when there is none.
ObjectSet* startingSet(HostBlock* hb, const void* currentRecord);
// The first listed set, or null.
ObjectSet* firstListedSet(HostBlock* hb);
bool isListedSet(HostBlock* hb, const void* record);

// Marks the set modified and resets the editor windows that show it.
void noteSetChanged(HostBlock* hb, ObjectSet* set);

// A new element of that name (cleaned) at the end of the set, with its stored path and the
// loaded object of that name.
SetEditResult insertElement(HostBlock* hb, ObjectSet* set, const char* name);
SetEditResult deleteElement(HostBlock* hb, ObjectSet* set, const char* name);
// The element takes the new name, the stored path for it and the object of that name.
SetEditResult renameElement(HostBlock* hb, ObjectSet* set, SetElement* element, const char* newName);
// The element's stored path becomes the typed directory (the directory part of a typed file
// path) joined with its name and ".TQO"; nothing when that is the path it has.
SetEditResult setElementPath(HostBlock* hb, ObjectSet* set, SetElement* element, const char* typedPath);
// Adds every object in memory that the set lacks, each before the first element whose name
// sorts after it. `added` receives the number added; on SET_EDIT_NO_MEMORY the rest is left.
SetEditResult quickSet(HostBlock* hb, ObjectSet* set, int* added);
