// A session script built as a list of command lines, parts joined with +; scriptOf (in
// session_run.h) makes the script's text of it.
#pragma once
#include <string>
#include <vector>

using Script = std::vector<std::string>;

inline Script operator+(Script a, const Script& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
