// The texts of the objects and sets dialogs: titles, messages and buttons, each defined once.
#pragma once

// Titles.
constexpr const char* TITLE_ERROR = "Error";
constexpr const char* TITLE_MESSAGE = "Message";
constexpr const char* TITLE_WARNING = "Warning";
constexpr const char* TITLE_CONFIRM = "Confirm";
constexpr const char* TITLE_VERIFY = "Verify";

// Buttons of the message boxes.
constexpr const char* BUTTON_OK_SOLE = "|Ok";
constexpr const char* BUTTON_NO_SOLE = "|&No";
constexpr const char* BUTTON_YES_OTHER = " &Yes";
constexpr const char* BUTTON_YES_REFUSING = "-&Yes";
constexpr const char* BUTTON_NO_DEFAULT = "+&No";
constexpr const char* BUTTON_CANCEL = "-&Cancel";
constexpr const char* BUTTON_DELETE_ALL = " delete &All";
constexpr const char* BUTTON_YES_DEFAULT = "+&Yes";
constexpr const char* BUTTON_DELETE_DEFAULT = "+&Delete";

// Creating objects, sets and portfolios.
constexpr const char* MSG_OBJECT_EXISTS = "Object already exists.";
constexpr const char* MSG_SET_EXISTS = "Set already exists.";
constexpr const char* MSG_NO_MEMORY_OBJECT = "Not enough memory for object.";
constexpr const char* MSG_NO_MEMORY_SET = "Not enough memory for set.";
constexpr const char* MSG_NO_MEMORY_PORTFOLIO = "Not enough memory for portfolio.";
// A name that becomes a file name, and a path that does not fit its record.
constexpr const char* MSG_BAD_NAME_1 = "A name has 1 to 8 characters,";
constexpr const char* MSG_BAD_NAME_2 = "without \\ / : . * ? \" < > or |.";
constexpr const char* MSG_PATH_TOO_LONG_1 = "The path of the file is longer";
constexpr const char* MSG_PATH_TOO_LONG_2 = "than 60 characters.";

// Object properties.
constexpr const char* MSG_DISCARD_CHANGES = "Discard changes to object?";
constexpr const char* MSG_DIGITS_LOST = "Significant digits may be lost!";
constexpr const char* MSG_MODIFY_SETTING = "Modify setting?";
constexpr const char* MSG_DELETE_OBJECTS = "Delete object(s) from memory?";
// Raising the decimals would push a price out of its 32 bits.
constexpr const char* MSG_TOO_LARGE_1 = "Prices too large for %d decimals:";
constexpr const char* MSG_TOO_LARGE_2 = "the largest is %s.";
constexpr const char* MSG_TOO_LARGE_3 = "The setting is not changed.";
constexpr const char* MSG_BAD_PRICE = "Invalid price.";

// Sets.
constexpr const char* MSG_ELEMENT_IN_SET = "Element allready in set";
constexpr const char* MSG_NO_MEMORY_ELEMENT = "Not enough memory for element";
constexpr const char* MSG_NO_MEMORY_ELEMENTS = "Not enough memory for all elements";
constexpr const char* MSG_OBJECT_NOT_IN_MEMORY = "Corresponding object not in memory";
constexpr const char* MSG_DELETE_SET = "Delete set from memory?";
constexpr const char* MSG_NO_MEMORY = "Not enough memory.";
