// The options module's message texts and button texts.
#pragma once

inline constexpr const char* TITLE_WARNING = "Warning";
inline constexpr const char* TITLE_ERROR = "Error";
inline constexpr const char* TITLE_CONFIRM = "Confirm";
inline constexpr const char* MSG_HARDWARE_CHANGED_1 = "Changes to the teletext and tuning hardware";
inline constexpr const char* MSG_HARDWARE_CHANGED_2 = "only take effect after saving the options";
inline constexpr const char* MSG_HARDWARE_CHANGED_3 = "and restarting the program.";
inline constexpr const char* BUTTON_OK_SOLE = "|&Ok";
inline constexpr const char* BUTTON_NO = "-&No";
inline constexpr const char* BUTTON_YES = "+&Yes";
inline constexpr const char* BUTTON_CANCEL_STOP = " &Cancel";
inline constexpr const char* BUTTON_YES_TO_ALL = " &Yes to all";
