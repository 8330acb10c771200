// Setting up the teletext of a run: the source from the --teletext option or the
// TQ_TELETEXT variable, the carousel's delay (TQ_TELETEXT_DELAY in ms, none in scripted
// sessions) and the capture's timeout (TQ_CAPTURE_TIMEOUT in ms).
#pragma once
#include <string>

#include "module/host_block.h"

// Opens the source, if one is named; false (with a report) when a named source cannot be
// used, and the run then goes on without teletext.
bool teletextStart(const std::string& option, bool scripted);
// The source as the host's teletext hardware of the block.
void teletextAttachBlock(HostBlock* hb);
// Closes the source and forgets the receivers and the capture.
void teletextStop(void);
