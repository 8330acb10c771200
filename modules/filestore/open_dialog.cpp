#include "filestore/open_dialog.h"

#include <cstdio>
#include <cstring>

#include "filestore/filestore_texts.h"
#include "filestore/store_boxes.h"
#include "module/dos_types.h"
#include "module/path_helpers.h"

namespace {

const char* const PATTERNS[] = {"*.TQO", "*.TQS", "*.TQP"};
const char* const EXTENSIONS[] = {".TQO", ".TQS", ".TQP"};

size_t configuredDirectoryOffset(FileKind kind) {
    return kind == KIND_OBJECTS ? CFG_OBJECTS_DIRECTORY : CFG_SETS_DIRECTORY;
}

void copyText(char* out, size_t size, const char* text) {
    std::snprintf(out, size, "%s", text ? text : "");
}

void invalidPath(OpenDialog* d, const char* shownText) {
    char shown[SHOWN_PATH_WIDTH + 1];
    shortenPath(d->hb, shownText, shown);
    showBox(d->hb, TITLE_ERROR, MSG_INVALID_PATH, shown, "", "", "", "", BUTTON_OK, BOX_MESSAGE);
}

// The directory of the host program, made current.
void useStartDirectory(OpenDialog* d) {
    char typed[DIALOG_TEXT_SIZE + 8], pattern[DIALOG_TEXT_SIZE];
    joinPath(typed, sizeof typed, d->hb->programDirectory, "*.*", "");
    checkPath(d->hb, typed, d->directory, sizeof d->directory, pattern, sizeof pattern);
}

void makeDirectoryCurrent(OpenDialog* d) {
    const HostServices& s = d->hb->services;
    if (d->directory[0] && d->directory[1] == ':') {
        char letter = d->directory[0];
        if (letter >= 'a' && letter <= 'z') letter = char(letter - 'a' + 'A');
        s.setdisk(letter - 'A');
    }
    s.chdir(d->directory);
}

void addEntry(std::vector<uint8_t>* entries, uint16_t size, const char* text) {
    size_t at = entries->size();
    entries->resize(at + size, 0);
    // After the mark byte: at most size - 2 characters, so a zero always ends the text.
    std::memcpy(entries->data() + at + 1, text, strnlen(text, size - 2u));
}

void resetList(ListControl* list, std::vector<uint8_t>* entries, uint16_t size, bool multiSelect) {
    list->entries = entries->empty() ? nullptr : entries->data();
    list->entrySize = size;
    list->count = uint16_t(entries->size() / size);
    list->top = 0;
    list->cursor = 0;
    list->multiSelect = multiSelect ? 1 : 0;
}

bool driveExists(HostBlock* hb, int drive) {
    const HostServices& s = hb->services;
    // A second floppy letter on a machine with one floppy drive is no drive of its own.
    uint16_t equipment = s.bios_data(0x40, 0x10);
    if (drive == 1 && (equipment & 1) && ((equipment >> 6) & 3) == 0) return false;
    DosRegisters in{}, out{};
    SegmentRegisters segments{};
    in.x.ax = DOS_IOCTL_DRIVE_REMOTE;
    in.h.bl = uint8_t(drive + 1);
    s.int86x(INT_DOS, &in, &out, &segments);
    return out.x.cflag == 0;
}

void fillLists(OpenDialog* d) {
    HostBlock* hb = d->hb;
    const HostServices& s = hb->services;
    d->fileEntries.clear();
    d->directoryEntries.clear();
    char search[DIALOG_TEXT_SIZE * 2];
    FindRecord found{};
    joinPath(search, sizeof search, d->directory, d->pattern, "");
    for (int r = s.findfirst(search, &found, FA_RDONLY | FA_ARCH); r == 0; r = s.findnext(&found))
        if (!(found.attrib & (FA_DIREC | FA_HIDDEN | FA_SYSTEM | FA_LABEL))) addEntry(&d->fileEntries, FILE_ENTRY_SIZE, found.name);
    joinPath(search, sizeof search, d->directory, "*.*", "");
    for (int r = s.findfirst(search, &found, FA_DIREC); r == 0; r = s.findnext(&found)) {
        if (!(found.attrib & FA_DIREC) || s.strcmp(found.name, ".") == 0) continue;
        char text[16];
        std::snprintf(text, sizeof text, "[%s]", found.name);
        addEntry(&d->directoryEntries, DIRECTORY_ENTRY_SIZE, text);
    }
    for (int drive = 0; drive < DOS_DRIVE_COUNT; drive++) {
        if (!driveExists(hb, drive)) continue;
        char text[8];
        std::snprintf(text, sizeof text, "[-%c-]", 'A' + drive);
        addEntry(&d->directoryEntries, DIRECTORY_ENTRY_SIZE, text);
    }
    resetList(&d->files, &d->fileEntries, FILE_ENTRY_SIZE, true);
    resetList(&d->directories, &d->directoryEntries, DIRECTORY_ENTRY_SIZE, false);
    s.list_sort(&d->files);
    s.list_sort(&d->directories);
    copyText(d->pathText, sizeof d->pathText, d->pattern);
}

// The kind's configured directory, or the start directory after "Invalid path:".
void enterKindDirectory(OpenDialog* d) {
    char configured[CONFIG_PATH_SIZE];
    configText(d->hb->config, configuredDirectoryOffset(d->kind), CONFIG_PATH_SIZE, configured);
    char typed[CONFIG_PATH_SIZE + 8], pattern[DIALOG_TEXT_SIZE];
    joinPath(typed, sizeof typed, configured, "*.*", "");
    int flags = checkPath(d->hb, typed, d->directory, sizeof d->directory, pattern, sizeof pattern);
    if (!(flags & CHECK_PATH_DIRECTORY_EXISTS)) {
        invalidPath(d, configured);
        useStartDirectory(d);
    }
    copyText(d->pattern, sizeof d->pattern, PATTERNS[d->kind]);
    makeDirectoryCurrent(d);
    fillLists(d);
}

}  // namespace

void openDialogStart(HostBlock* hb, OpenDialog* d) {
    d->hb = hb;
    uint8_t kind = configOpenFileKind(hb->config);
    d->kind = kind <= KIND_PORTFOLIOS ? FileKind(kind) : KIND_OBJECTS;
    d->period = defaultOpenPeriod(hb);
    d->includeSetObjects = configOpenIncludeSetObjects(hb->config) != 0;
    d->focus = FOCUS_PATH;
    d->chosenFile.clear();
    enterKindDirectory(d);
}

void openDialogSetKind(OpenDialog* d, FileKind kind) {
    d->kind = kind;
    enterKindDirectory(d);
}

DialogStep openDialogInterpret(OpenDialog* d, const char* text) {
    char typed[DIALOG_TEXT_SIZE * 2], pattern[DIALOG_TEXT_SIZE];
    copyText(typed, sizeof typed, text);
    size_t n = std::strlen(typed);
    if (n == 0) return STEP_GO_ON;
    if (typed[n - 1] == '\\' || typed[n - 1] == ':') copyText(typed + n, sizeof typed - n, PATTERNS[d->kind]);
    char shownText[DIALOG_TEXT_SIZE * 2];
    copyText(shownText, sizeof shownText, typed);
    char directory[DIALOG_TEXT_SIZE];
    int flags = checkPath(d->hb, typed, directory, sizeof directory, pattern, sizeof pattern);
    if (!(flags & CHECK_PATH_DIRECTORY_EXISTS)) {
        invalidPath(d, shownText);
        useStartDirectory(d);
        copyText(d->pattern, sizeof d->pattern, PATTERNS[d->kind]);
        makeDirectoryCurrent(d);
        fillLists(d);
        return STEP_GO_ON;
    }
    copyText(d->directory, sizeof d->directory, directory);
    makeDirectoryCurrent(d);
    if (flags & CHECK_PATH_NOT_ONE_FILE) {
        copyText(d->pattern, sizeof d->pattern, pattern[0] ? pattern : PATTERNS[d->kind]);
        fillLists(d);
        return STEP_GO_ON;
    }
    // One file: the kind's extension is added when the name has none.
    std::string name = pattern;
    size_t dot = name.find('.');
    if (dot == std::string::npos) name += EXTENSIONS[d->kind];
    // A typed name with the extension of another kind is loaded as that kind.
    for (int k = KIND_OBJECTS; k <= KIND_PORTFOLIOS && dot != std::string::npos; k++)
        if (d->hb->services.strcmp(name.c_str() + dot, EXTENSIONS[k]) == 0) d->kind = FileKind(k);
    d->chosenFile = name;
    return STEP_LOAD;
}

DialogStep openDialogEnterDirectory(OpenDialog* d) {
    if (d->directories.count == 0) return STEP_GO_ON;
    const char* entry = listEntryText(&d->directories, d->directories.cursor);
    char text[DIALOG_TEXT_SIZE];
    size_t n = std::strlen(entry);
    if (n == 5 && entry[0] == '[' && entry[1] == '-' && entry[3] == '-') {
        std::snprintf(text, sizeof text, "%c:", entry[2]);
    } else if (n >= 2 && entry[0] == '[' && entry[n - 1] == ']') {
        std::snprintf(text, sizeof text, "%.*s\\", int(n - 2), entry + 1);
    } else {
        return STEP_GO_ON;
    }
    return openDialogInterpret(d, text);
}

DialogStep openDialogOk(OpenDialog* d) {
    if (d->focus == FOCUS_DIRECTORIES) return openDialogEnterDirectory(d);
    if (d->hb->services.strcmp(d->pathText, d->pattern) != 0) {
        // A relative name is taken in the current directory of the lists.
        char typed[DIALOG_TEXT_SIZE * 2];
        const char* t = d->pathText;
        while (*t == ' ') t++;
        bool relative = t[0] && t[0] != '\\' && !(t[1] == ':');
        if (relative) joinPath(typed, sizeof typed, d->directory, t, "");
        else copyText(typed, sizeof typed, t);
        return openDialogInterpret(d, typed);
    }
    if (d->files.count == 0) return STEP_GO_ON;
    bool marked = false;
    for (int i = 0; i < d->files.count; i++) marked = marked || *listEntry(&d->files, i);
    // Ok on a file list with nothing marked takes the entry at the cursor.
    if (!marked) {
        if (d->focus != FOCUS_FILES) return STEP_GO_ON;
        *listEntry(&d->files, d->files.cursor) = 1;
    }
    return STEP_LOAD;
}

void openDialogSelectAll(OpenDialog* d) {
    for (int i = 0; i < d->files.count; i++) *listEntry(&d->files, i) = 1;
}

void openDialogUseAsDefault(OpenDialog* d) {
    ConfigRecord& c = d->hb->config;
    setConfigOpenFileKind(c, uint8_t(d->kind));
    storePeriodAsDefault(d->hb, d->period);
    setConfigOpenIncludeSetObjects(c, d->includeSetObjects ? 1 : 0);
    d->hb->configChanged = 1;
}

void openDialogComplete(OpenDialog* d) { openDialogSetLength(d, maximumPeriodLength(d->hb)); }

void openDialogSetLength(OpenDialog* d, int length) {
    int most = maximumPeriodLength(d->hb);
    d->period.length = length < 1 ? 1 : length > most ? most : length;
    recomputeBegin(d->hb, &d->period);
}

void openDialogSetUseCurrentDate(OpenDialog* d, bool on) {
    d->period.useCurrentDate = on;
    recomputeBegin(d->hb, &d->period);
}

void openDialogMoveBegin(OpenDialog* d, CalendarPos begin) {
    CalendarPos last = d->hb->calendarLength - d->period.length;
    d->period.begin = begin < 0 ? 0 : begin > last ? last : begin;
    d->period.useCurrentDate = false;
}

void openDialogLoad(OpenDialog* d) {
    std::vector<const char*> names;
    if (!d->chosenFile.empty()) {
        names.push_back(d->chosenFile.c_str());
    } else {
        for (int i = 0; i < d->files.count; i++)
            if (*listEntry(&d->files, i)) names.push_back(listEntryText(&d->files, i));
    }
    if (names.empty()) return;
    LoadRequest request{d->directory, names.data(), int(names.size()), d->period.begin, periodEnd(d->period),
                        d->includeSetObjects};
    if (d->kind == KIND_PORTFOLIOS) request.begin = 0, request.end = 0;
    LoadRun run{};
    loadFiles(d->hb, d->kind, request, &run);
}
