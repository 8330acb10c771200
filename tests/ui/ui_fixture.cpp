#include "ui_fixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "host/host_app.h"
#include "host/host_block_setup.h"
#include "host/seams.h"
#include "host/window_list.h"
#include "host/ui/ui_session.h"

void UiTest::SetUp() {
    char pattern[] = "/tmp/tqui-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root = pattern;
    HostSettings settings;
    settings.root = root + "/c";
    ASSERT_TRUE(prepareDrives(settings));
    hb = allocateHostBlock();
    ASSERT_NE(hb, nullptr);
    fillHostBlock(hb);
    s = &hb->services;
    run = HostRun{};
    run.hb = hb;
    run.modules = &modules;
}

void UiTest::start(const std::string& script) {
    std::ofstream(root + "/script.txt") << script;
    setConfigInsertModeAtStart(hb->config, 1);  // as the factory defaults have it
    UiOptions o{true, root + "/script.txt", root + "/log.jsonl", "", "builtin"};
    ASSERT_TRUE(uiOpen(o));
    uiAttach(hb);
    started = true;
}

void UiTest::TearDown() {
    if (started) uiClose(0);
    shutdownHost(&run);
    takeDesktopRepaint();
    ASSERT_EQ(std::system(("rm -rf '" + root + "'").c_str()), 0);
}

std::vector<std::string> UiTest::logLines() const {
    std::ifstream in(root + "/log.jsonl");
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

std::vector<std::string> UiTest::events(const std::string& kind) const {
    std::vector<std::string> out;
    for (const std::string& l : logLines())
        if (l.rfind("{\"event\":\"" + kind + "\"", 0) == 0) out.push_back(l);
    return out;
}

ProgramRun runProgram(const std::string& root, const std::string& script, const std::string& extra) {
    std::ofstream(root + "/session.txt") << script;
    std::string command = std::string("SDL_VIDEODRIVER=dummy TQ_FONT=builtin '") + TQ_UI_PROGRAM + "' --headless --root '" +
                          root + "/c' --modules '" + TQ_UI_TEST_MODULE_DIR + "' --script '" + root +
                          "/session.txt' --log '" + root + "/session.jsonl' " + extra + " >/dev/null 2>&1";
    int status = std::system(command.c_str());
    std::ifstream in(root + "/session.jsonl");
    std::stringstream text;
    text << in.rdbuf();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}
