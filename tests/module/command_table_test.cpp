#include <gtest/gtest.h>

#include <set>

#include "module/command_codes.h"

TEST(CommandTable, EveryCodeOnceWithItsHandler) {
    std::set<int> seen;
    for (int i = 0; i < COMMAND_COUNT; i++) {
        const CommandEntry& c = COMMANDS[i];
        EXPECT_TRUE(seen.insert(c.code).second) << "code " << int(c.code) << " twice";
        if (c.route != ROUTE_HOST) {
            EXPECT_LT(c.module, MODULE_COUNT) << int(c.code);
        }
        EXPECT_EQ(findCommand(c.code), &c);
    }
    EXPECT_EQ(findCommand(1), nullptr);
    EXPECT_EQ(findCommand(45), nullptr);
    EXPECT_EQ(findCommand(200), nullptr);
}

TEST(CommandTable, RoutesOfTheGroups) {
    struct Case {
        uint8_t code;
        CommandRoute route;
        ModuleId module;
    };
    const Case cases[] = {
        {CMD_OPEN_PATH, ROUTE_MODULE, MODULE_FILESTORE}, {CMD_EXIT, ROUTE_HOST, MODULE_COUNT},
        {CMD_SAVE, ROUTE_MODULE, MODULE_FILESTORE},      {CMD_NEW, ROUTE_MODULE, MODULE_OBJECTS},
        {CMD_SETS, ROUTE_MODULE, MODULE_OBJECTS},        {CMD_SPLIT_PRICE, ROUTE_WINDOW_MODULE, MODULE_EDITOR},
        {CMD_ZOOM_OUT, ROUTE_WINDOW_MODULE, MODULE_GRAPH}, {CMD_MOMENTUM, ROUTE_MODULE, MODULE_GRAPHSET},
        {CMD_STATISTICS, ROUTE_WINDOW_MODULE, MODULE_PORTFOLIO}, {CMD_IMPORT, ROUTE_MODULE, MODULE_TRANSFER},
        {CMD_LOG_OPTIONS, ROUTE_MODULE, MODULE_RTPPLOG}, {CMD_AUTOCYCLE, ROUTE_WINDOW_MODULE, MODULE_TTVIEW},
        {CMD_TELETEXT_PAGE_LIST, ROUTE_MODULE, MODULE_OPTIONS}, {CMD_RESTORE_DESKTOP, ROUTE_MODULE, MODULE_DESKTOP},
        {CMD_SAVE_DESKTOP, ROUTE_MODULE, MODULE_DESKTOP}, {CMD_ABOUT, ROUTE_MODULE, MODULE_ABOUT},
        {CMD_REPAINT_DESKTOP, ROUTE_HOST, MODULE_COUNT}, {CMD_CLOSE_WINDOW, ROUTE_HOST, MODULE_COUNT},
        {CMD_ZOOM, ROUTE_HOST, MODULE_COUNT},
    };
    for (const Case& c : cases) {
        const CommandEntry* e = findCommand(c.code);
        ASSERT_NE(e, nullptr) << int(c.code);
        EXPECT_EQ(e->route, c.route) << int(c.code);
        if (c.route != ROUTE_HOST) {
            EXPECT_EQ(e->module, c.module) << int(c.code);
        }
    }
}

TEST(ModuleNames, ThirteenWithTheirLibraryNames) {
    EXPECT_STREQ(moduleName(MODULE_STARTUP), "startup");
    EXPECT_STREQ(moduleName(MODULE_ABOUT), "about");
    for (int i = 0; i < MODULE_COUNT; i++) EXPECT_EQ(moduleByName(moduleName(ModuleId(i))), ModuleId(i));
    EXPECT_EQ(moduleByName("nonsense"), MODULE_COUNT);
    EXPECT_EQ(int(MODULE_COUNT), 13);
}
