#include "transfer/dialog_paths.h"

#include <cstdio>
#include <cstring>

#include "module/dos_types.h"
#include "module/path_helpers.h"
#include "module/service_args.h"
#include "transfer/transfer_texts.h"

bool enterPath(HostBlock* hb, char* path, char* directory, size_t directorySize, char* pattern, size_t patternSize,
               int* flags) {
    HostServices& s = hb->services;
    char dir[DOS_MAXPATH + 16];
    *flags = checkPath(hb, path, dir, sizeof dir, pattern, patternSize);
    if (!(*flags & CHECK_PATH_DIRECTORY_EXISTS) || std::strlen(dir) >= directorySize) return false;
    s.setdisk(dir[0] - 'A');
    s.chdir(dir);
    std::snprintf(directory, directorySize, "%s", dir);
    return true;
}

void startDirectory(HostBlock* hb, const char* setting, char* directory, size_t directorySize) {
    char path[DOS_MAXPATH + 16], pattern[DOS_MAXFILE + DOS_MAXEXT];
    std::snprintf(path, sizeof path, "%s", setting);
    size_t n = std::strlen(path);
    if (n > 3 && path[n - 1] == '\\') path[n - 1] = 0;
    int flags;
    if (path[0] && enterPath(hb, path, directory, directorySize, pattern, sizeof pattern, &flags) &&
        (flags & CHECK_PATH_NOT_ONE_FILE))
        return;
    std::snprintf(path, sizeof path, "%s", hb->programDirectory);
    if (!enterPath(hb, path, directory, directorySize, pattern, sizeof pattern, &flags))
        std::snprintf(directory, directorySize, "%s", hb->programDirectory);
}

void reportInvalidPath(HostBlock* hb, const char* path) {
    HostServices& s = hb->services;
    char shortened[MESSAGE_PATH_WIDTH + 1];
    s.beep();
    s.message_box(TITLE_ERROR, MSG_INVALID_PATH, s.fit_text(path, FIT_PATH, MESSAGE_PATH_WIDTH, shortened), "", "", "", "",
                  BUTTON_OK_SOLE, BOX_MESSAGE);
}
