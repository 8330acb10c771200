// The command codes of the host block and who carries out each: the one table of codes.
#pragma once
#include <cstdint>

#include "module/module_ids.h"

enum CommandCode : uint8_t {
    CMD_NONE = 0,
    CMD_ABOUT = 2,
    CMD_ARRANGE_ICONS = 3,
    CMD_OPEN_PATH = 4,
    CMD_REFRESH = 5,
    CMD_CLEANUP_DESKTOP = 6,
    CMD_COPY = 7,
    CMD_CUT = 8,
    CMD_DELETE = 11,
    CMD_CLOSE_ALL = 12,
    CMD_CLOSE = 13,
    CMD_DATE_TIME_FORMAT = 14,
    CMD_DESKTOP_OPTIONS = 15,
    CMD_DIRECTORIES = 16,
    CMD_ENVIRONMENT = 17,
    CMD_EXIT = 18,
    CMD_EXPORT = 19,
    CMD_EXTEND_FIVE_DAYS = 20,
    CMD_SCREEN_SAVER = 21,
    CMD_REMOVE_TREND_LINE = 22,
    CMD_TREND_LINE = 23,
    CMD_CANCEL_ZOOM = 24,
    CMD_LAST_WEEK = 25,
    CMD_LAST_MONTH = 26,
    CMD_LAST_QUARTER = 27,
    CMD_LAST_HALF_YEAR = 28,
    CMD_LAST_YEAR = 29,
    CMD_ZOOM_IN = 30,
    CMD_ZOOM_OUT = 31,
    CMD_HELP = 32,
    CMD_IMPORT = 33,
    CMD_CLOSE_WINDOW = 34,
    CMD_MOUSE = 35,
    CMD_NEW = 36,
    CMD_NEXT_WINDOW = 37,
    CMD_REPAINT_EDITOR = 38,
    CMD_GOTO_TODAY = 39,
    CMD_LINE_FORMAT = 40,
    CMD_GRIDLINES = 41,
    CMD_JUSTIFY = 42,
    CMD_TIME_AXIS = 43,
    CMD_LEGEND = 44,
    CMD_LINES = 46,
    CMD_MOMENTUM = 47,
    CMD_VALUE_AXIS = 48,
    CMD_OBJECT_PROPERTIES = 49,
    CMD_OPEN = 50,
    CMD_WINDOW_OPEN = 51,
    CMD_PROPERTIES = 52,
    CMD_INSERT_ENTRY = 53,
    CMD_SORT_ON_DATE = 54,
    CMD_STATISTICS = 55,
    CMD_PRINT = 56,
    CMD_PRINTER_SETUP = 57,
    CMD_RESTORE_DESKTOP = 58,
    CMD_LOCK_TO_LAST = 60,
    CMD_LOG_OPTIONS = 61,
    CMD_SAVE_ALL = 62,
    CMD_SAVE_OPTIONS = 63,
    CMD_SAVE_DESKTOP = 64,
    CMD_SAVE = 65,
    CMD_SETS = 66,
    CMD_SPLIT_PRICE = 67,
    CMD_REPAINT_DESKTOP = 68,
    CMD_TELETEXT_HARDWARE = 69,
    CMD_TELETEXT_PAGES = 70,
    CMD_TELETEXT_PAGE_LIST = 71,
    CMD_HIDDEN_INFO = 72,
    CMD_PREVIOUS_SUBPAGE = 73,
    CMD_NEXT_SUBPAGE = 74,
    CMD_AUTOCYCLE = 75,
    CMD_PREVIOUS_PAGE = 76,
    CMD_DATE_LABELS = 77,
    CMD_PLOT_MARKS = 78,
    CMD_RTPP_ENABLED = 79,
    CMD_TOOLBOX = 81,
    CMD_ZOOM = 82,
};

// Who carries out a code.
enum CommandRoute : uint8_t {
    ROUTE_HOST,           // the host itself
    ROUTE_MODULE,         // the module named in the entry
    ROUTE_WINDOW_MODULE,  // the module serving the active window (the entry names the usual one)
};

struct CommandEntry {
    uint8_t code;
    const char* name;
    CommandRoute route;
    ModuleId module;        // for ROUTE_MODULE and ROUTE_WINDOW_MODULE
    bool takesWindow;       // the active window is the current record when the code runs
};

extern const CommandEntry COMMANDS[];
extern const int COMMAND_COUNT;
// The entry of a code, or null for a code that names no command.
const CommandEntry* findCommand(uint8_t code);
