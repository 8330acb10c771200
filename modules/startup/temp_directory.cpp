#include "startup/temp_directory.h"

#include "module/service_args.h"
#include "startup/startup_messages.h"

namespace {

struct DriveDirectory {
    int drive;  // 0 = A, -1 when unknown
    char directory[DOS_MAXDIR];
};

int driveOfPath(const char* path) {
    char c = path[0];
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return c >= 'A' && c <= 'Z' && path[1] == ':' ? c - 'A' : -1;
}

DriveDirectory remember(const HostServices& s, int drive) {
    DriveDirectory d{drive, ""};
    if (drive < 0 || s.getcurdir(drive + 1, d.directory) != 0) d.drive = -1;
    return d;
}

// Makes the remembered directory its drive's current one again ("X:\" and the directory).
void restore(const HostServices& s, const DriveDirectory& d) {
    if (d.drive < 0) return;
    char path[4 + DOS_MAXDIR] = {char('A' + d.drive), ':', '\\', 0};
    s.strcat(path, d.directory);
    s.chdir(path);
}

}  // namespace

bool checkTempDirectory(HostBlock* hb) {
    const HostServices& s = hb->services;
    ConfigRecord& c = hb->config;
    char temp[CONFIG_PATH_SIZE];
    copyConfigTempDirectory(c, temp);
    // No directory set (the factory record has none): the program directory, without a word.
    if (!temp[0]) {
        setConfigTempDirectory(c, hb->programDirectory);
        return true;
    }

    int savedDrive = s.getdisk();
    DriveDirectory current = remember(s, savedDrive);
    int tempDrive = driveOfPath(temp);
    DriveDirectory other = tempDrive >= 0 && tempDrive != savedDrive ? remember(s, tempDrive) : DriveDirectory{-1, ""};

    bool usable = true;
    if (tempDrive >= 0) {
        s.setdisk(tempDrive);
        usable = s.getdisk() == tempDrive;
    }
    if (usable) usable = s.chdir(temp) == 0;

    restore(s, other);
    s.setdisk(savedDrive);
    restore(s, current);

    if (!usable) {
        s.message_box(TITLE_ERROR, MSG_INVALID_TEMP_DIRECTORY, temp, MSG_USING_PROGRAM_DIRECTORY, "", "", "", BUTTON_OK, BOX_MESSAGE);
        setConfigTempDirectory(c, hb->programDirectory);
    }
    return usable;
}
