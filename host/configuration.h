// Names and the lead-in of the host's configuration and desktop files.
#pragma once

constexpr char CONFIG_FILE_LEAD_IN[6] = "TQCFG";
constexpr char CONFIG_FILE_NAME[] = "TQ.CFG";
constexpr char DESKTOP_FILE_NAME[] = "TQ.DT";
