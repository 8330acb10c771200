// Writing the configuration file: the lead-in, the version and the configuration record.
#pragma once

constexpr char CONFIG_FILE_LEAD_IN[6] = "TQCFG";
constexpr char CONFIG_FILE_NAME[] = "TQ.CFG";
constexpr char DESKTOP_FILE_NAME[] = "TQ.DT";

// Writes the file named by the block's configuration path through a temporary file; clears
// the configuration-changed flag. 0, or -1 when it could not be written.
int hostSaveConfiguration(void);
