#include "filestore/file_replace.h"

#include "filestore/file_names.h"

bool replaceWithTemporary(HostBlock* hb, const char* temp, const char* path, bool backup) {
    const HostServices& s = hb->services;
    if (backup && fileExists(hb, path)) {
        char bak[RECORD_PATH_SIZE + 8];
        withExtension(path, "BAK", bak, sizeof bak);
        if (!bak[0]) return false;
        if (fileExists(hb, bak) && s.unlink(bak) != 0) return false;
        // Between this step and the next only the complete temporary file holds the new
        // contents; the loader puts such a file in place when the object file is missing.
        if (s.rename(path, bak) != 0) return false;
    }
    // Flushed to disk, then renamed over the old file in one step.
    return s.replace_file(temp, path) == 0;
}
