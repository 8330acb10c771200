// Runs the built tqoview as a child process and collects what it writes.
#pragma once
#include <string>
#include <vector>

struct TqoviewResult {
    int exitCode;  // -1 when it did not exit normally
    std::string out;
    std::string err;
};

// Runs tqoview with the arguments in directory `cwd` (empty: the current one), standard input
// from /dev/null and TQ_TODAY set to `today` (empty: unset).
TqoviewResult runTqoview(const std::vector<std::string>& args, const std::string& today = "1996-06-14",
                         const std::string& cwd = "");

// What tqoview writes to the console before the listing.
extern const char BANNER[];
// The "Scanning directory..." and "Sorting..." lines as these runs see them: none, since
// their output is not a terminal.
extern const char SCAN_LINES[];
// The text with every "\n" turned into "\r\n", for writing expected listings readably.
std::string crlf(const std::string& text);
std::string readWholeFile(const std::string& path);
