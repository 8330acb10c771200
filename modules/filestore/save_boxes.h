// The failure boxes of saving. `lastItem` is 1 for a single save or the last record of a
// run: the boxes then offer no " &Cancel rest".
#pragma once
#include "module/host_block.h"

// Beep, "Message" / line / path with " &Cancel rest" and "|&Ok": 0 for Cancel rest, else 1.
int saveFailure(HostBlock* hb, const char* line, const char* path, int lastItem);

enum OldFileChoice { OLD_FILE_IGNORE, OLD_FILE_CANCEL_REST, OLD_FILE_SKIP };
// Beep, "Message" / lines / path with "+&Ignore", " &Cancel rest" and "-&Skip".
OldFileChoice oldFileProblem(HostBlock* hb, const char* line1, const char* line2, const char* path, int lastItem);

enum ChangedFileChoice { CHANGED_SAVE_OVER, CHANGED_CANCEL_REST, CHANGED_LEAVE };
// "Message" / "Object NAME was changed on disk since it was loaded." / "Save over it?" with
// " &Cancel rest", "-&No" and "+&Yes".
ChangedFileChoice askSaveOverChangedFile(HostBlock* hb, const char* name, int lastItem);
