// A whole run of tq with the real modules: the commands chosen in an editor window's loop, which
// the editor carries out itself (Goto today, date labels) or leaves for the host (Exit), each
// appear once in the event log.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> commandsOfRun(const std::string& script) {
    char pattern[] = "/tmp/tqcmdlog-XXXXXX";
    if (!mkdtemp(pattern)) return {};
    std::string root = pattern;
    std::ofstream(root + "/script.txt") << script;
    std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy TQ_FONT=builtin TQ_TODAY=2024-03-15 '") +
                          TQ_UI_PROGRAM + "' --headless --root '" + root + "/c' --modules '" + TQ_UI_REAL_MODULE_DIR +
                          "' --script '" + root + "/script.txt' --log '" + root + "/log.jsonl' >/dev/null 2>&1";
    int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::vector<std::string> commands;
    std::ifstream in(root + "/log.jsonl");
    for (std::string l; std::getline(in, l);)
        if (l.rfind("{\"event\":\"command\"", 0) == 0) commands.push_back(l.substr(l.find("\"code\":") + 7, l.size() - l.find("\"code\":") - 8));
    EXPECT_EQ(std::system(("rm -rf '" + root + "'").c_str()), 0);
    return commands;
}

TEST(CommandLogSession, EveryCommandChosenInAWindowIsLoggedOnce) {
    // The two start-up boxes, New object ABC, its editor through the window dialog, then
    // Ctrl+T and Ctrl+D in the editor and Exit.
    const std::string script =
        "key Enter\nkey Enter\n"
        "key Alt+N\ntype ABC\nkey Enter\nkey Enter\nkey Enter\n"
        "key F9\nclick 270 125\nclick 410 394\n"
        "key Ctrl+T\nkey Ctrl+D\nkey Alt+F4\n";
    EXPECT_EQ(commandsOfRun(script), (std::vector<std::string>{"58", "36", "51", "39", "77", "18", "64"}));
}

}  // namespace
