#include "iou_search.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

int fold(char c) { return std::toupper(static_cast<unsigned char>(c)); }

bool globMatch(const char* p, const char* n) {
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*n) {
        if (*p == '*') {
            star = ++p;
            resume = n;
        } else if (*p == '?' || (*p && fold(*p) == fold(*n))) {
            p++;
            n++;
        } else if (star) {
            p = star;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (*p == '*') p++;
    return *p == 0;
}

}  // namespace

bool wildcardMatch(const char* pattern, const char* name) {
    if (globMatch(pattern, name)) return true;
    size_t n = std::strlen(pattern);
    if (n >= 2 && std::strcmp(pattern + n - 2, ".*") == 0 && !std::strchr(name, '.')) {
        std::string stem(pattern, n - 2);
        return globMatch(stem.c_str(), name);
    }
    return false;
}

bool findIouFiles(const char* filePattern, IouFileList* out) {
    out->dir[0] = 0;
    out->names.clear();
    const char* slash = std::strrchr(filePattern, '/');
    const char* pattern = filePattern;
    if (slash) {
        size_t n = slash == filePattern ? 1 : size_t(slash - filePattern);
        if (n >= sizeof out->dir) return false;
        std::memcpy(out->dir, filePattern, n);
        out->dir[n] = 0;
        pattern = slash + 1;
    }
    if (!*pattern) return true;
    DIR* dir = opendir(out->dir[0] ? out->dir : ".");
    if (!dir) return true;
    while (dirent* e = readdir(dir)) {
        if (e->d_name[0] == '.' && pattern[0] != '.') continue;
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        if (!wildcardMatch(pattern, e->d_name)) continue;
        bool regular = e->d_type == DT_REG;
        if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) {
            std::string path = std::string(out->dir[0] ? out->dir : ".") + "/" + e->d_name;
            struct stat st;
            regular = stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
        }
        if (regular) out->names.push_back(e->d_name);
    }
    closedir(dir);
    std::sort(out->names.begin(), out->names.end());
    return true;
}
