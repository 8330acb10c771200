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
inline constexpr const char* MSG_DEF_INVALID = "Invalid teletext definition file:";
inline constexpr const char* MSG_DEF_INCOMPATIBLE = "Incompatible teletext definition file:";
inline constexpr const char* MSG_DEF_LEFT_ALONE = "The file is left as it is.";
inline constexpr const char* MSG_PROBLEM_OPENING = "Problem opening file:";
inline constexpr const char* MSG_PROBLEM_CREATING = "Problem creating file:";
inline constexpr const char* MSG_PROBLEM_TEMP = "Problem creating temporary file:";
inline constexpr const char* MSG_BAD_CHANNEL = "Channel name not usable in a file name:";
inline constexpr const char* MSG_BAD_PAGE_FILE = "Not a page file:";
inline constexpr const char* MSG_DELETE_PAGE_1 = "Delete current page";
inline constexpr const char* MSG_DELETE_PAGE_2 = "from definition?";
inline constexpr const char* MSG_WRITE_CURRENT = "Write current page to:";
inline constexpr const char* MSG_WRITE_PAGE_FILE = "Write page file:";
inline constexpr const char* MSG_REPLACE_PAGE = "Replace current page with:";
inline constexpr const char* MSG_SORT_1 = "Sort TQ_TT.DEF?";
inline constexpr const char* MSG_SORT_2 = "(this may take a while)";
