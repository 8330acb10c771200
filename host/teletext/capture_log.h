// The capture handler's side of TQRTPP.LOG: each record goes to the end of the log in one
// write on a descriptor opened for appending, so that a reader never sees part of one, and
// only when the configured message levels ask for its class.
#pragma once
#include <cstdint>

#include "module/host_block.h"

// Appends a record of the class and code with the argument tokens; a token's blanks become
// "_" and bytes that are not text "?", and a token that would not fit is cut to its file
// name. Error records are counted whether or not the levels let them through.
void captureLog(HostBlock* hb, char messageClass, uint8_t code, const char* const* tokens, int count);
// Error records since the count was last reset, and whether the log could not be written.
int captureErrorCount(void);
bool captureLogFailed(void);
void resetCaptureLogCounts(void);
