// A whole run of tq with the real modules: the commands chosen in an editor window's loop, which
// the editor carries out itself (Goto today, date labels) or leaves for the host (Exit), each
// appear once in the event log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sessionrun/screen_places.h"
#include "sessionrun/session_events.h"
#include "sessionrun/session_run.h"

namespace {

std::vector<int> commandsOfRun(const std::string& script) {
    SessionSetup setup;
    setup.root = makeTempRoot("tqcmdlog");
    if (setup.root.empty()) return {};
    setup.program = TQ_UI_PROGRAM;
    setup.moduleDirectory = TQ_UI_REAL_MODULE_DIR;
    setup.environment = fixedSettings("2024-03-15");
    setup.script = script;
    SessionResult run = runSession(setup);
    EXPECT_TRUE(run.status == 0);
    std::vector<int> commands = commandCodesOf(run.log);
    EXPECT_TRUE(removeTempRoot(setup.root));
    return commands;
}

TEST(CommandLogSession, EveryCommandChosenInAWindowIsLoggedOnce) {
    // The two start-up boxes, New object ABC, its editor through the window dialog, then
    // Ctrl+T and Ctrl+D in the editor and Exit.
    const std::string script =
        "key Enter\nkey Enter\n"
        "key Alt+N\ntype ABC\nkey Enter\nkey Enter\nkey Enter\n"
        + openFirstWindowScript() +
        "key Ctrl+T\nkey Ctrl+D\nkey Alt+F4\n";
    EXPECT_EQ(commandsOfRun(script), (std::vector<int>{58, 36, 51, 39, 77, 18, 64}));
}

}  // namespace
