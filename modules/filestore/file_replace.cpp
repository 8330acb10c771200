#include "filestore/file_replace.h"

#include <vector>

#include "filestore/file_names.h"
#include "module/dos_types.h"

namespace {

constexpr unsigned COPY_PIECE = 32768;

// Copies the file `from` to a new file `to`; on a failure nothing is left at `to`.
bool copyFile(HostBlock* hb, const char* from, const char* to) {
    const HostServices& s = hb->services;
    int in = s.open(from, DOS_O_RDONLY | DOS_O_BINARY | DOS_SH_DENYNONE);
    if (in < 0) return false;
    int out = s.creat(to, 0);
    if (out < 0) {
        s.close(in);
        return false;
    }
    std::vector<uint8_t> buffer(COPY_PIECE);
    bool ok = true;
    for (;;) {
        int got = s.read(in, buffer.data(), COPY_PIECE);
        if (got < 0) ok = false;
        if (got <= 0) break;
        if (s.write(out, buffer.data(), unsigned(got)) != got) {
            ok = false;
            break;
        }
    }
    s.close(in);
    if (s.close(out) != 0) ok = false;
    if (!ok) s.unlink(to);
    return ok;
}

}  // namespace

bool replaceWithTemporary(HostBlock* hb, const char* temp, const char* path, bool backup) {
    const HostServices& s = hb->services;
    if (backup && fileExists(hb, path)) {
        char bak[RECORD_PATH_SIZE + 8];
        withExtension(path, "BAK", bak, sizeof bak);
        if (!bak[0]) return false;
        if (fileExists(hb, bak) && s.unlink(bak) != 0) return false;
        // The backup is a copy of the old file, so that the file itself keeps its name until
        // the new one takes it: at every moment there is a whole file under the name.
        if (!copyFile(hb, path, bak)) return false;
    }
    // Flushed to disk, then renamed over the old file in one step.
    return s.replace_file(temp, path) == 0;
}
