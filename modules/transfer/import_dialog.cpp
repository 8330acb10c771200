#include "transfer/import_dialog.h"

#include <cstdio>
#include <cstring>

#include "module/config_record.h"
#include "module/path_helpers.h"
#include "transfer/dialog_paths.h"

namespace {

void rebuildLists(ImportDialog* d) {
    listFiles(d->hb, d->directory, d->mask, &d->files);
    listDirectories(d->hb, d->directory, &d->directories);
}

void setFilename(ImportDialog* d, const char* text) {
    std::snprintf(d->filename, sizeof d->filename, "%s", text);
    std::snprintf(d->lastFilename, sizeof d->lastFilename, "%s", text);
    d->filenameChanged = false;
}

// The program directory with the format's mask, after a path that does not exist.
void resetToProgramDirectory(ImportDialog* d) {
    std::snprintf(d->mask, sizeof d->mask, "%s", formatInfo(TransferFormat(d->formatValue)).mask);
    startDirectory(d->hb, d->hb->programDirectory, d->directory, sizeof d->directory);
    setFilename(d, d->mask);
    rebuildLists(d);
}

// A single name: the format's extension when it has no ".", the name of the file found for
// it when that holds wildcards ("*.K??"), as the only and marked entry.
void chooseSingleFile(ImportDialog* d, const char* name) {
    HostServices& s = d->hb->services;
    char file[DOS_MAXFILE + DOS_MAXEXT + 8];
    std::snprintf(file, sizeof file, "%s%s", name, std::strchr(name, '.') ? "" : formatInfo(TransferFormat(d->formatValue)).extension);
    if (std::strpbrk(file, "*?")) {
        char search[DOS_MAXPATH + 32];
        joinPath(search, sizeof search, d->directory, file, "");
        FindRecord found{};
        if (s.findfirst(search, &found, FA_RDONLY | FA_ARCH) == 0) std::snprintf(file, sizeof file, "%s", found.name);
    }
    clearEntries(&d->files, FILE_ENTRY_SIZE, true);
    addEntry(&d->files, file);
    d->files.entries[0] = 1;
    finishEntries(d->hb, &d->files);
    d->focus = FOCUS_FILES;
}

}  // namespace

void importDialogStart(HostBlock* hb, ImportDialog* d) {
    d->hb = hb;
    d->formatValue = FORMAT_COMMA_TEXT;
    d->focus = FOCUS_FILES;
    std::snprintf(d->mask, sizeof d->mask, "%s", formatInfo(FORMAT_COMMA_TEXT).mask);
    char path[DOS_MAXPATH + 16], pattern[DOS_MAXFILE + DOS_MAXEXT];
    joinPath(path, sizeof path, configImportDirectory(hb->config), d->mask, "");
    int flags;
    if (!configImportDirectory(hb->config)[0] ||
        !enterPath(hb, path, d->directory, sizeof d->directory, pattern, sizeof pattern, &flags))
        startDirectory(hb, hb->programDirectory, d->directory, sizeof d->directory);
    setFilename(d, d->mask);
    rebuildLists(d);
}

DialogStep importDialogSetFormat(ImportDialog* d, TransferFormat format) {
    d->formatValue = uint16_t(format);
    std::snprintf(d->mask, sizeof d->mask, "%s", formatInfo(format).mask);
    setFilename(d, d->mask);
    return importDialogApply(d, d->mask);
}

void importDialogSelectAll(ImportDialog* d) {
    markAll(&d->files);
    d->focus = FOCUS_FILES;
}

void importDialogFilenameEdited(ImportDialog* d) {
    if (!d->filename[0]) std::snprintf(d->filename, sizeof d->filename, "%s", d->lastFilename);
    if (std::strcmp(d->filename, d->lastFilename) != 0) d->filenameChanged = true;
}

DialogStep importDialogApply(ImportDialog* d, const char* text) {
    char path[DOS_MAXPATH + 16], pattern[DOS_MAXFILE + DOS_MAXEXT];
    std::snprintf(path, sizeof path, "%s", text[0] ? text : formatInfo(TransferFormat(d->formatValue)).mask);
    int flags;
    char directory[DOS_MAXPATH];
    if (!enterPath(d->hb, path, directory, sizeof directory, pattern, sizeof pattern, &flags)) {
        reportInvalidPath(d->hb, path);
        resetToProgramDirectory(d);
        return STEP_INVALID_PATH;
    }
    std::snprintf(d->directory, sizeof d->directory, "%s", directory);
    if (!(flags & CHECK_PATH_NOT_ONE_FILE)) {
        listDirectories(d->hb, d->directory, &d->directories);
        chooseSingleFile(d, pattern);
        return STEP_RUN;
    }
    if (pattern[0]) std::snprintf(d->mask, sizeof d->mask, "%s", pattern);
    setFilename(d, d->mask);
    rebuildLists(d);
    return STEP_GO_ON;
}

DialogStep importDialogEnterDirectory(ImportDialog* d) {
    ListControl& c = d->directories.control;
    if (c.count == 0) return STEP_GO_ON;
    char path[DOS_MAXPATH + 16], withMask[DOS_MAXPATH + 32];
    if (!directoryEntryPath(d->directory, listEntryText(&c, c.cursor), path, sizeof path)) return STEP_GO_ON;
    std::snprintf(withMask, sizeof withMask, "%s%s%s", path,
                  path[std::strlen(path) - 1] == '\\' || path[std::strlen(path) - 1] == ':' ? "" : "\\", d->mask);
    return importDialogApply(d, withMask);
}

DialogStep importDialogOk(ImportDialog* d) {
    if (d->focus == FOCUS_DIRECTORIES) return importDialogEnterDirectory(d);
    if (d->filenameChanged) return importDialogApply(d, d->filename);
    if (d->focus == FOCUS_FILES && markedCount(d->files) > 0) return STEP_RUN;
    return STEP_GO_ON;
}

ImportChoice importDialogChoice(const ImportDialog& d) {
    ImportChoice c{};
    std::snprintf(c.directory, sizeof c.directory, "%s", d.directory);
    c.format = TransferFormat(d.formatValue);
    const EntryList& l = d.files;
    for (size_t i = 0; i < l.entries.size(); i += l.control.entrySize)
        if (l.entries[i]) c.files.emplace_back(reinterpret_cast<const char*>(&l.entries[i + 1]));
    return c;
}
