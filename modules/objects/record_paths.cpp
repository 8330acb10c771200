#include "objects/record_paths.h"

#include "module/path_helpers.h"

namespace {
constexpr size_t WIDE_PATH = 2 * RECORD_PATH_SIZE + 16;  // room to see that a join is too long
}

bool recordPath(char* out, const char* directory, const char* name, const char* extension) {
    char wide[WIDE_PATH];
    joinPath(wide, sizeof wide, directory, name, extension);
    size_t n = 0;
    while (wide[n]) n++;
    out[0] = 0;
    if (n >= RECORD_PATH_SIZE) return false;
    for (size_t i = 0; i <= n; i++) out[i] = wide[i];
    return true;
}

bool storedElementPath(HostBlock* hb, const char* name, char* out) {
    const HostServices& s = hb->services;
    ObjectRecord* object = s.find_object(name);
    if (object) {
        char resolved[WIDE_PATH];
        resolveStoredPath(hb, resolved, sizeof resolved, object->path);
        out[0] = 0;
        if (s.strlen(resolved) >= RECORD_PATH_SIZE) return false;
        s.strcpy(out, resolved);
        return true;
    }
    char directory[CONFIG_PATH_SIZE];
    copyConfigObjectsDirectory(hb->config, directory);
    return recordPath(out, directory, name, ".TQO");
}

char* cleanTypedText(HostBlock* hb, char* text) {
    const HostServices& s = hb->services;
    size_t start = 0;
    while (text[start] == ' ') start++;
    size_t end = s.strlen(text);
    while (end > start && text[end - 1] == ' ') end--;
    s.memcpy(text, text + start, end - start);  // the host's memcpy copies overlapping areas
    text[end - start] = 0;
    s.strupr(text);
    return text;
}
