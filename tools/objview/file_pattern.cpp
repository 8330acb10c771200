#include "file_pattern.h"

#include <cstring>

namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

// DOS wildcard match of [t, tEnd) against the pattern p (upper case).
bool wildMatch(const char* p, const char* t, const char* tEnd) {
    for (; *p; p++) {
        if (*p == '*') {
            while (p[1] == '*') p++;
            if (!p[1]) return true;
            for (const char* s = t; s <= tEnd; s++)
                if (wildMatch(p + 1, s, tEnd)) return true;
            return false;
        }
        if (t == tEnd) {
            // Trailing "?" and "*" also match nothing.
            for (; *p; p++)
                if (*p != '?' && *p != '*') return false;
            return true;
        }
        if (*p != '?' && *p != upper(*t)) return false;
        t++;
    }
    return t == tEnd;
}

}  // namespace

FilePattern splitFilePattern(const char* pattern) {
    FilePattern out;
    const char* slash = std::strrchr(pattern, '/');
    const char* last = slash ? slash + 1 : pattern;
    out.directory.assign(pattern, size_t(last - pattern));
    std::string component = last;
    if (component == "." || component == "..") {
        out.directory += component + "/";
        component.clear();
    }
    size_t dot = component.rfind('.');
    std::string name = dot == std::string::npos ? component : component.substr(0, dot);
    bool hasExtension = dot != std::string::npos;
    std::string extension = hasExtension ? component.substr(dot + 1) : std::string();
    for (char& c : name) c = upper(c);
    for (char& c : extension) c = upper(c);
    out.name = name.empty() ? "*" : name;
    // "NAME." asks for files without an extension; no "." at all means ".TQO".
    out.extension = hasExtension ? extension : "TQO";
    return out;
}

std::string filePatternText(const FilePattern& pattern) { return pattern.directory + pattern.name + "." + pattern.extension; }

bool filePatternMatches(const FilePattern& pattern, const char* fileName) {
    const char* end = fileName + std::strlen(fileName);
    const char* dot = std::strrchr(fileName, '.');
    const char* nameEnd = dot ? dot : end;
    const char* extension = dot ? dot + 1 : end;
    return wildMatch(pattern.name.c_str(), fileName, nameEnd) && wildMatch(pattern.extension.c_str(), extension, end);
}
