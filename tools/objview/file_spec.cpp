#include "file_spec.h"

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

FileSpec splitFileSpec(const char* spec) {
    FileSpec out;
    const char* slash = std::strrchr(spec, '/');
    const char* last = slash ? slash + 1 : spec;
    out.directory.assign(spec, size_t(last - spec));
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

std::string fileSpecPattern(const FileSpec& spec) { return spec.directory + spec.name + "." + spec.extension; }

bool fileSpecMatches(const FileSpec& spec, const char* fileName) {
    const char* end = fileName + std::strlen(fileName);
    const char* dot = std::strrchr(fileName, '.');
    const char* nameEnd = dot ? dot : end;
    const char* extension = dot ? dot + 1 : end;
    return wildMatch(spec.name.c_str(), fileName, nameEnd) && wildMatch(spec.extension.c_str(), extension, end);
}
