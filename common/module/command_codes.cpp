#include "module/command_codes.h"

#include <cstring>

static const char* const MODULE_NAMES[MODULE_COUNT] = {
    "startup", "filestore", "objects", "editor", "graph", "graphset", "portfolio",
    "transfer", "rtpplog", "ttview", "options", "desktop", "about",
};

const char* moduleName(ModuleId id) { return id < MODULE_COUNT ? MODULE_NAMES[id] : ""; }

ModuleId moduleByName(const char* name) {
    for (int i = 0; i < MODULE_COUNT; i++)
        if (std::strcmp(MODULE_NAMES[i], name) == 0) return ModuleId(i);
    return MODULE_COUNT;
}

constexpr CommandEntry host(uint8_t code, const char* name, bool window = false) {
    return {code, name, ROUTE_HOST, MODULE_COUNT, window};
}
constexpr CommandEntry module(uint8_t code, const char* name, ModuleId id, bool window = false) {
    return {code, name, ROUTE_MODULE, id, window};
}
constexpr CommandEntry inWindow(uint8_t code, const char* name, ModuleId id) {
    return {code, name, ROUTE_WINDOW_MODULE, id, true};
}

const CommandEntry COMMANDS[] = {
    host(CMD_NONE, "nothing"),
    module(CMD_ABOUT, "About", MODULE_ABOUT),
    module(CMD_ARRANGE_ICONS, "Arrange icons", MODULE_DESKTOP),
    module(CMD_OPEN_PATH, "open the file of the open path", MODULE_FILESTORE),
    host(CMD_REFRESH, "Refresh"),
    module(CMD_CLEANUP_DESKTOP, "Cleanup desktop", MODULE_DESKTOP),
    inWindow(CMD_COPY, "Copy", MODULE_RTPPLOG),
    inWindow(CMD_CUT, "Cut", MODULE_RTPPLOG),
    inWindow(CMD_DELETE, "Delete", MODULE_PORTFOLIO),
    module(CMD_CLOSE_ALL, "Close all", MODULE_DESKTOP),
    host(CMD_CLOSE, "Close", true),
    module(CMD_DATE_TIME_FORMAT, "Date & time format", MODULE_OPTIONS),
    module(CMD_DESKTOP_OPTIONS, "Desktop options", MODULE_OPTIONS),
    module(CMD_DIRECTORIES, "Directories", MODULE_OPTIONS),
    module(CMD_ENVIRONMENT, "Environment", MODULE_OPTIONS),
    host(CMD_EXIT, "Exit"),
    module(CMD_EXPORT, "Export", MODULE_TRANSFER),
    inWindow(CMD_EXTEND_FIVE_DAYS, "Extend with 5 days", MODULE_EDITOR),
    module(CMD_SCREEN_SAVER, "Screen saver", MODULE_OPTIONS),
    inWindow(CMD_REMOVE_TREND_LINE, "Remove last trend line", MODULE_GRAPH),
    inWindow(CMD_TREND_LINE, "Trend line", MODULE_GRAPH),
    inWindow(CMD_CANCEL_ZOOM, "Cancel zoom", MODULE_GRAPH),
    inWindow(CMD_LAST_WEEK, "Last week", MODULE_GRAPH),
    inWindow(CMD_LAST_MONTH, "Last month", MODULE_GRAPH),
    inWindow(CMD_LAST_QUARTER, "Last quarter", MODULE_GRAPH),
    inWindow(CMD_LAST_HALF_YEAR, "Last half year", MODULE_GRAPH),
    inWindow(CMD_LAST_YEAR, "Last year", MODULE_GRAPH),
    inWindow(CMD_ZOOM_IN, "Zoom in", MODULE_GRAPH),
    inWindow(CMD_ZOOM_OUT, "Zoom out", MODULE_GRAPH),
    module(CMD_HELP, "Help", MODULE_DESKTOP),
    module(CMD_IMPORT, "Import", MODULE_TRANSFER),
    host(CMD_CLOSE_WINDOW, "close the current window"),
    module(CMD_MOUSE, "Mouse", MODULE_OPTIONS),
    module(CMD_NEW, "New", MODULE_OBJECTS),
    host(CMD_NEXT_WINDOW, "Next window"),
    inWindow(CMD_REPAINT_EDITOR, "repaint the editor window", MODULE_EDITOR),
    inWindow(CMD_GOTO_TODAY, "Goto today", MODULE_EDITOR),
    module(CMD_LINE_FORMAT, "Line format", MODULE_GRAPHSET, true),
    module(CMD_GRIDLINES, "Gridlines", MODULE_GRAPHSET, true),
    inWindow(CMD_JUSTIFY, "Justify", MODULE_GRAPH),
    module(CMD_TIME_AXIS, "Time axis settings", MODULE_GRAPHSET, true),
    inWindow(CMD_LEGEND, "Legend", MODULE_GRAPH),
    module(CMD_LINES, "Lines", MODULE_GRAPHSET, true),
    module(CMD_MOMENTUM, "Momentum", MODULE_GRAPHSET, true),
    module(CMD_VALUE_AXIS, "Value axis", MODULE_GRAPHSET, true),
    module(CMD_OBJECT_PROPERTIES, "Objects", MODULE_OBJECTS),
    module(CMD_OPEN, "Open", MODULE_FILESTORE),
    module(CMD_WINDOW_OPEN, "Window open", MODULE_DESKTOP),
    inWindow(CMD_PROPERTIES, "Properties", MODULE_PORTFOLIO),
    inWindow(CMD_INSERT_ENTRY, "Insert entry", MODULE_PORTFOLIO),
    inWindow(CMD_SORT_ON_DATE, "Sort on date", MODULE_PORTFOLIO),
    inWindow(CMD_STATISTICS, "Statistics", MODULE_PORTFOLIO),
    inWindow(CMD_PRINT, "Print", MODULE_PORTFOLIO),
    module(CMD_PRINTER_SETUP, "Printer setup", MODULE_OPTIONS),
    module(CMD_RESTORE_DESKTOP, "restore the desktop", MODULE_DESKTOP),
    inWindow(CMD_LOCK_TO_LAST, "Lock to last", MODULE_RTPPLOG),
    module(CMD_LOG_OPTIONS, "RTPP log options", MODULE_RTPPLOG),
    module(CMD_SAVE_ALL, "Save all", MODULE_FILESTORE),
    host(CMD_SAVE_OPTIONS, "Save options"),
    module(CMD_SAVE_DESKTOP, "save the desktop", MODULE_DESKTOP),
    module(CMD_SAVE, "Save", MODULE_FILESTORE, true),
    module(CMD_SETS, "Sets", MODULE_OBJECTS),
    inWindow(CMD_SPLIT_PRICE, "Split price", MODULE_EDITOR),
    host(CMD_REPAINT_DESKTOP, "repaint the desktop"),
    module(CMD_TELETEXT_HARDWARE, "Teletext hardware", MODULE_OPTIONS),
    module(CMD_TELETEXT_PAGES, "Teletext page definitions", MODULE_OPTIONS),
    module(CMD_TELETEXT_PAGE_LIST, "Teletext pages on/off/sorting", MODULE_OPTIONS),
    inWindow(CMD_HIDDEN_INFO, "Display hidden info", MODULE_TTVIEW),
    inWindow(CMD_PREVIOUS_SUBPAGE, "Previous subpage", MODULE_TTVIEW),
    inWindow(CMD_NEXT_SUBPAGE, "Next subpage", MODULE_TTVIEW),
    inWindow(CMD_AUTOCYCLE, "Autocycle", MODULE_TTVIEW),
    inWindow(CMD_PREVIOUS_PAGE, "Previous page", MODULE_TTVIEW),
    inWindow(CMD_DATE_LABELS, "Show date labels", MODULE_EDITOR),
    inWindow(CMD_PLOT_MARKS, "Plot marks", MODULE_GRAPH),
    host(CMD_RTPP_ENABLED, "RTPP enabled"),
    host(CMD_TOOLBOX, "Toolbox", true),
    host(CMD_ZOOM, "Zoom", true),
};

const int COMMAND_COUNT = int(sizeof COMMANDS / sizeof COMMANDS[0]);

const CommandEntry* findCommand(uint8_t code) {
    for (const CommandEntry& c : COMMANDS)
        if (c.code == code) return &c;
    return nullptr;
}
