// One headless run of tq for a test: drive C: is ROOT/c, the script, the event log and what
// the program printed are ROOT/script.txt, ROOT/log.jsonl and ROOT/output.txt.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One environment variable given to the run over the test program's own environment.
struct SessionSetting {
    std::string name;
    std::string value;
};

struct SessionSetup {
    std::string program;                       // the tq executable
    std::string root;                          // the run's directory; empty: a fresh one, removed after
    std::vector<std::string> moduleLibraries;  // linked into ROOT/modules, which is then the module directory
    std::string moduleDirectory;               // used as it is when no libraries are given
    std::vector<SessionSetting> environment;
    std::vector<std::string> arguments;        // after the usual ones
    std::string script;                        // one command a line
};

struct SessionResult {
    int status = -1;                // the exit status, -1 when the program did not exit normally
    std::string logText;            // the event log as written
    std::vector<std::string> log;   // the same, one event a line
    std::string output;             // what tq wrote to stdout and stderr
    std::string root;               // the run's directory (already removed when it was a fresh one)
};

SessionResult runSession(const SessionSetup& setup);

// A new directory /tmp/PREFIX-XXXXXX, or "" when it cannot be made.
std::string makeTempRoot(const std::string& prefix);
// Removes the directory and all it holds; false when something is left.
bool removeTempRoot(const std::string& root);
// Makes DIR hold a link to each library under its own file name (links already there are kept).
bool linkModuleDirectory(const std::string& dir, const std::vector<std::string>& libraries);

// A script of these command lines, each ended by a newline.
std::string scriptOf(const std::vector<std::string>& lines);
// Settings written the shell's way, "NAME=VALUE NAME=VALUE".
std::vector<SessionSetting> settingsOf(const std::string& text);
// The settings that make a run the same on every machine: no display and no sound card, the
// built-in font, `today` as the date and, when one is given, the screen size ("1024x768").
std::vector<SessionSetting> fixedSettings(const std::string& today, const std::string& screen = "");
// The lines of a file, or nothing when it cannot be read.
std::vector<std::string> fileLines(const std::string& path);
std::string fileText(const std::string& path);
// The bytes of a file, or nothing when it cannot be read; a file written with these bytes
// (false when it cannot be).
std::vector<uint8_t> fileBytes(const std::string& path);
bool writeFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);
// The lines that hold `part` anywhere, and those that start with it.
std::vector<std::string> linesWith(const std::vector<std::string>& lines, const std::string& part);
std::vector<std::string> linesStartingWith(const std::vector<std::string>& lines, const std::string& start);
// The log lines of the given event kinds, in log order.
std::vector<std::string> eventsOfKinds(const std::vector<std::string>& lines, const std::vector<std::string>& kinds);
