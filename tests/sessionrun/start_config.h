// The configuration file a session test starts tq with, ROOT/c/TQ/TQ.CFG.
#pragma once
#include <string>

#include "module/config_record.h"

// The factory configuration of the program directory C:\TQ with that directory as the
// temporary directory too: tq starts on it without a question.
ConfigRecord quietStartConfig();
// Writes ROOT/c/TQ/TQ.CFG for the record as tq saves it; false when it cannot be written.
bool writeConfigFile(const std::string& root, const ConfigRecord& config);
