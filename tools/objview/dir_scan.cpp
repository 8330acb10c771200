#include "dir_scan.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

bool isRegularFile(int dirFd, const struct dirent* e) {
    if (e->d_type == DT_REG) return true;
    if (e->d_type != DT_UNKNOWN && e->d_type != DT_LNK) return false;
    struct stat st;
    return fstatat(dirFd, e->d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
}

template <typename T>
bool grow(T** buffer, size_t* capacity, size_t needed) {
    if (needed <= *capacity) return true;
    size_t next = *capacity ? *capacity * 2 : 1024;
    while (next < needed) next *= 2;
    void* p = std::realloc(*buffer, next * sizeof(T));
    if (!p) return false;
    *buffer = static_cast<T*>(p);
    *capacity = next;
    return true;
}

}  // namespace

ScanResult scanDirectory(const FilePattern& pattern, NameTable* out) {
    *out = NameTable{-1, nullptr, 0, nullptr, 0};
    const char* dirPath = pattern.directory.empty() ? "." : pattern.directory.c_str();
    int dirFd = open(dirPath, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return SCAN_NOT_FOUND;
    int listFd = dup(dirFd);
    DIR* dir = listFd >= 0 ? fdopendir(listFd) : nullptr;
    if (!dir) {
        if (listFd >= 0) close(listFd);
        close(dirFd);
        return SCAN_NOT_FOUND;
    }
    size_t textCapacity = 0, offsetCapacity = 0;
    bool memoryOk = true;
    while (const struct dirent* e = readdir(dir)) {
        // Names starting with "." are hidden.
        if (e->d_name[0] == '.' || !filePatternMatches(pattern, e->d_name) || !isRegularFile(dirFd, e)) continue;
        size_t len = std::strlen(e->d_name) + 1;
        if (!grow(&out->text, &textCapacity, out->textSize + len) ||
            !grow(&out->offsets, &offsetCapacity, out->count + 1)) {
            memoryOk = false;
            break;
        }
        std::memcpy(out->text + out->textSize, e->d_name, len);
        out->offsets[out->count++] = uint32_t(out->textSize);
        out->textSize += len;
    }
    closedir(dir);
    out->directoryFd = dirFd;
    if (!memoryOk) return SCAN_NO_MEMORY;
    if (out->count == 0) return SCAN_NOT_FOUND;
    return SCAN_OK;
}

void sortNameTable(NameTable* t) {
    const char* text = t->text;
    std::sort(t->offsets, t->offsets + t->count,
              [text](uint32_t a, uint32_t b) { return std::strcmp(text + a, text + b) < 0; });
}

void freeNameTable(NameTable* t) {
    std::free(t->text);
    std::free(t->offsets);
    if (t->directoryFd >= 0) close(t->directoryFd);
    *t = NameTable{-1, nullptr, 0, nullptr, 0};
}
