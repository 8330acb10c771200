// On a terminal: colours, the bell and key waits.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <string>

#include "fixture_files.h"
#include "objfile/object_type.h"
#include "tqoview_run.h"

namespace {

struct PtyRun {
    int master = -1;
    pid_t pid = -1;
    std::string out;

    explicit PtyRun(const std::vector<std::string>& args) {
        struct winsize ws{};
        ws.ws_row = 10;
        ws.ws_col = 80;
        pid = forkpty(&master, nullptr, nullptr, &ws);
        if (pid == 0) {
            setenv("TQ_TODAY", "1996-06-14", 1);
            std::vector<char*> argv;
            argv.push_back(const_cast<char*>(TQOVIEW_PATH));
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(TQOVIEW_PATH, argv.data());
            _exit(127);
        }
    }
    // Reads until the text has appeared or the child has closed the terminal.
    bool readUntil(const std::string& text, int timeoutMs = 10000) {
        while (out.find(text) == std::string::npos) {
            struct pollfd p{master, POLLIN, 0};
            if (poll(&p, 1, timeoutMs) <= 0) return false;
            char buf[4096];
            ssize_t n = read(master, buf, sizeof buf);
            if (n <= 0) return false;
            out.append(buf, size_t(n));
        }
        return true;
    }
    void readToEnd() { readUntil(std::string(1, '\0')); }
    int wait() {
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    ~PtyRun() {
        if (master >= 0) close(master);
    }
};

void writeSeries(const FixtureDir& dir, const char* name, double old, double now) {
    writeObject(dir, name, makeInfo(name, OBJECT_SHARE, "HFL"), packDate(1996, 6, 13), {priceOf(old), priceOf(now)});
}

TEST(Terminal, MomentumColoursOnATerminal) {
    FixtureDir dir;
    writeSeries(dir, "UP.TQO", 100, 110);
    writeSeries(dir, "DOWN.TQO", 100, 90);
    writeSeries(dir, "DOWN2.TQO", 100, 80);
    PtyRun run({dir.path + "/", "/W%"});
    run.readToEnd();
    EXPECT_EQ(run.wait(), 0);
    EXPECT_NE(run.out.find("\x1b[91m 10.00%- \x1b[37m"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\x1b[92m 10.00%+ \x1b[37m"), std::string::npos) << run.out;
    // More falls than anything else: the lower count is red.
    EXPECT_NE(run.out.find("1 higher, \x1b[91m2 lower, \x1b[37m0 equal, 0 N/A"), std::string::npos) << run.out;
}

TEST(Terminal, DetailListingWaitsForAKeyAndRestoresTheTerminal) {
    FixtureDir dir;
    writeSeries(dir, "UP.TQO", 100, 110);
    PtyRun run({dir.path + "/"});
    ASSERT_TRUE(run.readUntil("< Press any key to continue >")) << run.out;
    // Still waiting: it has not ended.
    usleep(100000);
    EXPECT_EQ(waitpid(run.pid, nullptr, WNOHANG), 0);
    struct termios t;
    ASSERT_EQ(tcgetattr(run.master, &t), 0);
    EXPECT_EQ(t.c_lflag & ICANON, 0u);  // raw while waiting
    ASSERT_EQ(write(run.master, "x", 1), 1);
    run.readToEnd();
    EXPECT_EQ(run.wait(), 0);
    EXPECT_NE(run.out.find("\r                             \r"), std::string::npos) << run.out;
}

TEST(Terminal, PagingPromptsAfterPageLengthLessOneLines) {
    FixtureDir dir;
    writeSeries(dir, "A.TQO", 1, 1);
    // The terminal has 10 rows; "/P" pages by them.
    const struct {
        const char* option;
        const char* lastBefore;
        const char* firstAfter;
    } cases[] = {{"/P05", "Market     : Amsterdam", "Country"}, {"/P", "Decimals   : 2", "Warn diff."}};
    for (const auto& c : cases) {
        PtyRun run({dir.path + "/", c.option});
        ASSERT_TRUE(run.readUntil("< Press any key to continue >")) << run.out;
        std::string before = run.out.substr(0, run.out.find("< Press"));
        EXPECT_NE(before.find(c.lastBefore), std::string::npos) << before;
        EXPECT_EQ(before.find(c.firstAfter), std::string::npos) << before;
        for (int i = 0; i < 10 && waitpid(run.pid, nullptr, WNOHANG) == 0; i++) {
            ASSERT_EQ(write(run.master, " ", 1), 1);
            usleep(50000);
            run.readUntil("\x01", 100);
        }
        run.readToEnd();
        EXPECT_NE(run.out.find("1 file, 1Kb"), std::string::npos) << run.out;
    }
}

TEST(Terminal, ProgressTextsOnATerminalOnly) {
    FixtureDir dir;
    writeSeries(dir, "UP.TQO", 100, 110);
    PtyRun run({dir.path + "/", "/WBM"});
    run.readToEnd();
    EXPECT_EQ(run.wait(), 0);
    EXPECT_NE(run.out.find("Scanning directory..."), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Scanning objects: UP.TQO"), std::string::npos) << run.out;
    TqoviewResult piped = runTqoview({dir.path + "/", "/WBM"});
    EXPECT_EQ(piped.exitCode, 0);
    EXPECT_EQ(piped.out.find("Scanning"), std::string::npos) << piped.out;
    EXPECT_EQ(piped.out.find("Sorting"), std::string::npos) << piped.out;
}

TEST(Terminal, InvalidOptionBeepsOnATerminalOnly) {
    PtyRun run({"x", "/BAD"});
    run.readToEnd();
    EXPECT_EQ(run.wait(), 1);
    EXPECT_NE(run.out.find("\aInvalid command line option: /BAD"), std::string::npos) << run.out;
    TqoviewResult piped = runTqoview({"x", "/BAD"});
    EXPECT_EQ(piped.out.find('\a'), std::string::npos);
}

}  // namespace
