// Changing the dialogs' directory: a typed or chosen path checked, and the drive and
// directory made current when it exists.
#pragma once
#include <cstddef>

#include "module/host_block.h"

// What a step of a dialog leads to.
enum DialogStep { STEP_GO_ON, STEP_RUN, STEP_INVALID_PATH, STEP_CANCEL };

// Checks a path (upper-cased in place). When its directory exists, that drive and directory
// become current and the directory and file part are returned with true.
bool enterPath(HostBlock* hb, char* path, char* directory, size_t directorySize, char* pattern, size_t patternSize,
               int* flags);
// The directory setting without a trailing "\" when it exists, else the program directory.
void startDirectory(HostBlock* hb, const char* setting, char* directory, size_t directorySize);
// "Error" / "Invalid path:" / the path shortened, "|&Ok", after the refusal signal.
void reportInvalidPath(HostBlock* hb, const char* path);
