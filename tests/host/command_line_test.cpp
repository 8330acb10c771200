#include <cstdio>
#include <string>

#include "host_fixture.h"

TEST(CommandLine, ReadsTheOptions) {
    const char* argv[] = {"tq", "--root", "/data", "--modules", "/mods", "--headless", "--script", "s.txt",
                          "--log", "e.log", "--fail-alloc", "7", "--drive", "d:/media/x"};
    HostSettings settings;
    std::string error;
    ASSERT_TRUE(parseCommandLine(14, const_cast<char**>(argv), &settings, &error)) << error;
    EXPECT_EQ(settings.root, "/data");
    EXPECT_EQ(settings.modules, "/mods");
    EXPECT_TRUE(settings.headless);
    EXPECT_EQ(settings.script, "s.txt");
    EXPECT_EQ(settings.log, "e.log");
    EXPECT_EQ(settings.failAllocation, 7);
    ASSERT_EQ(settings.drives.size(), 1u);
    EXPECT_EQ(settings.drives[0].drive, 3);
    EXPECT_EQ(settings.drives[0].directory, "/media/x");
}

TEST(CommandLine, RefusesWhatItDoesNotKnow) {
    const std::vector<std::vector<const char*>> bad = {
        {"tq", "--bogus"}, {"tq", "--root"}, {"tq", "--fail-alloc", "x"}, {"tq", "--drive", "C:/x"}, {"tq", "--drive", "1:/x"},
        {"tq", "--fail-alloc", "-3"},
    };
    for (const auto& args : bad) {
        HostSettings settings;
        std::string error;
        EXPECT_FALSE(parseCommandLine(int(args.size()), const_cast<char**>(args.data()), &settings, &error)) << args[1];
        EXPECT_FALSE(error.empty());
    }
}

TEST(CommandLine, DefaultRootIsInTheDataDirectory) {
    setenv("XDG_DATA_HOME", "/xdg", 1);
    EXPECT_EQ(defaultRoot(), "/xdg/tesqua");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(defaultRoot(), "/home/someone/.local/share/tesqua");
}

namespace {

std::string runTq(const std::string& arguments, int* status) {
    std::string command = std::string(TQ_PROGRAM) + " " + arguments + " 2>&1";
    FILE* p = popen(command.c_str(), "r");
    std::string output;
    char buffer[512];
    while (p && std::fgets(buffer, sizeof buffer, p)) output += buffer;
    *status = p ? pclose(p) : -1;
    return output;
}

}  // namespace

TEST(TqProgram, HeadlessRunWithoutModulesEndsCleanly) {
    char root[] = "/tmp/tqrun-XXXXXX";
    ASSERT_NE(mkdtemp(root), nullptr);
    std::string data = std::string(root) + "/data";
    int status;
    std::string out = runTq("--headless --root " + data + " --modules " + root + "/none", &status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("module startup: not found"), std::string::npos) << out;
    EXPECT_NE(out.find("module about: missing"), std::string::npos) << out;
    struct stat st;
    EXPECT_EQ(::stat((data + "/TQ").c_str(), &st), 0);  // the program directory was made
    ASSERT_EQ(std::system((std::string("rm -rf ") + root).c_str()), 0);
}

TEST(TqProgram, HeadlessRunWithTheTestModules) {
    char root[] = "/tmp/tqrun-XXXXXX";
    ASSERT_NE(mkdtemp(root), nullptr);
    int status;
    std::string out = runTq(std::string("--headless --root ") + root + " --modules " + TQ_TEST_MODULE_DIR, &status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("module startup: resident"), std::string::npos) << out;
    EXPECT_NE(out.find("module objects: refused to start"), std::string::npos) << out;
    EXPECT_NE(out.find("module editor: missing"), std::string::npos) << out;
    ASSERT_EQ(std::system((std::string("rm -rf ") + root).c_str()), 0);
}

TEST(TqProgram, UsageErrors) {
    int status;
    std::string out = runTq("--nonsense", &status);
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_NE(out.find("Usage: tq"), std::string::npos);
    out = runTq("--help", &status);
    EXPECT_EQ(status, 0);
}
