// The texts of the desktop module's message boxes and dialog, each defined once.
#pragma once
#include "module/service_args.h"

constexpr char DESKTOP_FILE_MAGIC[4] = {'T', 'Q', 'D', 'T'};
constexpr char DESKTOP_FILE_VERSION[5] = {'0', '2', '.', '0', '0'};

constexpr char TITLE_MESSAGE[] = "Message";
constexpr char TITLE_WARNING[] = "Warning";
constexpr char TITLE_ERROR[] = "Error";
constexpr char TITLE_CONFIRM[] = "Confirm";

constexpr char MSG_INCOMPATIBLE_1[] = "Your desktopfile TQ.DT is incompatible";
constexpr char MSG_INCOMPATIBLE_2[] = "with this program version.";
constexpr char MSG_OTHER_DRIVER_1[] = "Previous session with another";
constexpr char MSG_OTHER_DRIVER_2[] = "graphics driver, starting with";
constexpr char MSG_OTHER_DRIVER_3[] = "clean desktop.";
constexpr char MSG_DAMAGED_1[] = "Your desktopfile TQ.DT is damaged,";
constexpr char MSG_DAMAGED_2[] = "starting with clean desktop.";
constexpr char MSG_NOT_WRITTEN_1[] = "The desktopfile TQ.DT could not";
constexpr char MSG_NOT_WRITTEN_2[] = "be written.";
constexpr char MSG_CLEANUP_1[] = "Dump all windows and icons";
constexpr char MSG_CLEANUP_2[] = "into the trashcan?";
constexpr char MSG_INVALID_WINDOW[] = "Invalid window: ";
constexpr char MSG_NO_MEMORY[] = "Not enough memory.";
constexpr char MSG_OBJECT_NOT_IN_MEMORY[] = "Object not in memory.";

constexpr char BUTTON_OK[] = "|&Ok";
constexpr char BUTTON_CANCEL[] = "-&Cancel";
constexpr char BUTTON_DUMP[] = "+&Dump";

constexpr char TRASHCAN_NAME[] = "Trashcan";

