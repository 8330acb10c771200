#include "module/path_helpers.h"

#include <cstring>

#include "module/dos_types.h"

static char* copyCut(char* out, size_t outSize, const char* text, size_t length) {
    if (outSize == 0) return out;
    if (length > outSize - 1) length = outSize - 1;
    std::memmove(out, text, length);
    out[length] = 0;
    return out;
}

static void appendCut(char* out, size_t outSize, const char* text) {
    size_t have = std::strlen(out);
    if (have + 1 >= outSize) return;
    copyCut(out + have, outSize - have, text, std::strlen(text));
}

char* joinPath(char* out, size_t outSize, const char* directory, const char* name, const char* extension) {
    char buffer[512];
    copyCut(buffer, sizeof buffer, directory, std::strlen(directory));
    size_t n = std::strlen(buffer);
    if (n > 0 && buffer[n - 1] != '\\' && buffer[n - 1] != ':') appendCut(buffer, sizeof buffer, "\\");
    appendCut(buffer, sizeof buffer, name);
    appendCut(buffer, sizeof buffer, extension);
    return copyCut(out, outSize, buffer, std::strlen(buffer));
}

static const char* afterLastSeparator(const char* path) {
    const char* start = path;
    for (const char* p = path; *p; p++)
        if (*p == '\\' || *p == ':') start = p + 1;
    return start;
}

char* fileNameOfPath(const char* path, char* out, size_t outSize) {
    const char* name = afterLastSeparator(path);
    return copyCut(out, outSize, name, std::strlen(name));
}

char* baseNameOfPath(const char* path, char* out, size_t outSize) {
    const char* name = afterLastSeparator(path);
    const char* dot = std::strchr(name, '.');
    return copyCut(out, outSize, name, dot ? size_t(dot - name) : std::strlen(name));
}

static bool hasDrive(const char* path) { return path[0] && path[1] == ':'; }

char* directoryOfPath(const char* path, char* out, size_t outSize) {
    char buffer[512];
    copyCut(buffer, sizeof buffer, path, std::strlen(path));
    size_t n = std::strlen(buffer);
    size_t rootLength = hasDrive(buffer) ? 3 : 1;  // "C:\" or "\"
    bool isRoot = n == rootLength && buffer[n - 1] == '\\';
    if (n > 0 && buffer[n - 1] == '\\' && !isRoot) buffer[--n] = 0;
    if (std::strchr(buffer, '.')) {
        char* last = std::strrchr(buffer, '\\');
        if (last) {
            size_t at = size_t(last - buffer);
            // A file in a root keeps the root as its directory.
            bool rootSeparator = at + 1 == rootLength;
            buffer[rootSeparator ? at + 1 : at] = 0;
        } else {
            buffer[hasDrive(buffer) ? 2 : 0] = 0;
        }
    }
    return copyCut(out, outSize, buffer, std::strlen(buffer));
}

const char* skipDrive(const char* path) { return hasDrive(path) ? path + 2 : path; }
char* skipDrive(char* path) { return hasDrive(path) ? path + 2 : path; }

int checkPath(HostBlock* hb, char* typedPath, char* outDirectory, size_t directorySize, char* outPattern,
              size_t patternSize) {
    const HostServices& s = hb->services;
    s.strupr(typedPath);
    int rememberedDrive = s.getdisk();

    char drive[DOS_MAXDRIVE], dir[DOS_MAXDIR], name[DOS_MAXFILE], ext[DOS_MAXEXT];
    int parts = s.fnsplit(typedPath, drive, dir, name, ext);
    if (parts & FNSPLIT_DRIVE) s.setdisk(drive[0] - 'A');
    // A drive that could not be made current has no directories to change to.
    bool driveOk = !(parts & FNSPLIT_DRIVE) || s.getdisk() == drive[0] - 'A';

    int flags = CHECK_PATH_DIRECTORY_EXISTS;
    bool hasName = (parts & FNSPLIT_FILENAME) != 0;
    bool hasDirectory = (parts & FNSPLIT_DIRECTORY) != 0;
    if ((parts & FNSPLIT_WILDCARDS) || (((parts & FNSPLIT_DRIVE) || hasDirectory) && !hasName))
        flags |= CHECK_PATH_NOT_ONE_FILE;

    char directoryPart[DOS_MAXDIR + DOS_MAXFILE];
    s.strcpy(directoryPart, dir);
    if (!driveOk) flags &= ~CHECK_PATH_DIRECTORY_EXISTS;
    bool enteredName = false;
    if (driveOk && hasName && !(parts & FNSPLIT_WILDCARDS)) {
        char candidate[DOS_MAXDIR + DOS_MAXFILE];
        s.strcpy(candidate, dir);
        s.strcat(candidate, name);
        if (s.chdir(candidate) == 0) {
            // The name was a directory, and it is current now: a relative path must not be
            // followed a second time from inside it.
            flags |= CHECK_PATH_NOT_ONE_FILE;
            s.strcpy(directoryPart, candidate);
            name[0] = 0;
            ext[0] = 0;
            enteredName = true;
        }
    }
    if (driveOk && hasDirectory && !enteredName) {
        size_t n = s.strlen(directoryPart);
        if (n > 1 && directoryPart[n - 1] == '\\') directoryPart[n - 1] = 0;
        if (s.chdir(directoryPart) != 0) flags &= ~CHECK_PATH_DIRECTORY_EXISTS;
    }

    char result[DOS_MAXPATH + DOS_MAXDIR];
    result[0] = driveOk ? char('A' + s.getdisk()) : drive[0];
    result[1] = ':';
    result[2] = '\\';
    result[3] = 0;
    if (flags & CHECK_PATH_DIRECTORY_EXISTS) {
        char current[DOS_MAXDIR];
        if (s.getcurdir(0, current) == 0) appendCut(result, sizeof result, current);
    } else {
        appendCut(result, sizeof result, directoryPart[0] == '\\' ? directoryPart + 1 : directoryPart);
    }
    copyCut(outDirectory, directorySize, result, std::strlen(result));
    char pattern[DOS_MAXFILE + DOS_MAXEXT];
    s.strcpy(pattern, name);
    s.strcat(pattern, ext);
    copyCut(outPattern, patternSize, pattern, std::strlen(pattern));

    s.setdisk(rememberedDrive);
    return flags;
}

char* resolveStoredPath(HostBlock* hb, char* out, size_t outSize, const char* path) {
    const HostServices& s = hb->services;
    s.setdisk(hb->dataDrive);
    const char* withoutDrive = skipDrive(path);
    FindRecord found;
    if (withoutDrive != path && s.findfirst(withoutDrive, &found, FA_RDONLY) == 0)
        return copyCut(out, outSize, withoutDrive, std::strlen(withoutDrive));
    return copyCut(out, outSize, path, std::strlen(path));
}

bool isValidRecordName(const char* name) {
    size_t n = std::strlen(name);
    if (n < 1 || n > 8) return false;
    for (size_t i = 0; i < n; i++) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        if (c < 32 || std::strchr("\\/:.*?\"<>|", c)) return false;
    }
    return true;
}
