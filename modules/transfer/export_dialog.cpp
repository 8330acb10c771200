#include "transfer/export_dialog.h"

#include <cstdio>
#include <cstring>

#include "module/config_record.h"
#include "module/path_helpers.h"
#include "transfer/dialog_paths.h"

namespace {

void rebuildDirectories(ExportDialog* d) { listDirectories(d->hb, d->directory, &d->directories); }

}  // namespace

void exportDialogStart(HostBlock* hb, ExportDialog* d) {
    d->hb = hb;
    startDirectory(hb, configExportDirectory(hb->config), d->directory, sizeof d->directory);
    listObjects(hb, &d->objects);
    rebuildDirectories(d);
    d->directoriesLastUsed = false;
    exportDialogSetFormat(d, EXPORT_RADIO_COMMA_TEXT);
}

void exportDialogSetFormat(ExportDialog* d, ExportRadio format) {
    d->formatValue = uint16_t(format);
    std::snprintf(d->extension, sizeof d->extension, "%s", format == EXPORT_RADIO_CHARTPRO ? "PRO" : "TXT");
}

void exportDialogSelectAll(ExportDialog* d) { markAll(&d->objects); }

DialogStep exportDialogEnterDirectory(ExportDialog* d, char* failedPath, size_t failedSize) {
    ListControl& c = d->directories.control;
    if (c.count == 0) return STEP_GO_ON;
    char path[DOS_MAXPATH + 16], pattern[DOS_MAXFILE + DOS_MAXEXT];
    if (!directoryEntryPath(d->directory, listEntryText(&c, c.cursor), path, sizeof path)) return STEP_GO_ON;
    std::snprintf(failedPath, failedSize, "%s", path);
    int flags;
    if (!enterPath(d->hb, path, d->directory, sizeof d->directory, pattern, sizeof pattern, &flags))
        return STEP_INVALID_PATH;
    rebuildDirectories(d);
    return STEP_GO_ON;
}

DialogStep exportDialogOk(ExportDialog* d, char* failedPath, size_t failedSize) {
    if (d->directoriesLastUsed) return exportDialogEnterDirectory(d, failedPath, failedSize);
    return markedCount(d->objects) > 0 ? STEP_RUN : STEP_GO_ON;
}

ExportChoice exportDialogChoice(const ExportDialog& d) {
    ExportChoice c{};
    std::snprintf(c.directory, sizeof c.directory, "%s", d.directory);
    c.format = d.formatValue == EXPORT_RADIO_CHARTPRO ? FORMAT_CHARTPRO : FORMAT_COMMA_TEXT;
    std::snprintf(c.extension, sizeof c.extension, "%s", d.extension);
    const EntryList& l = d.objects;
    for (size_t i = 0; i < l.entries.size(); i += l.control.entrySize)
        if (l.entries[i]) c.names.emplace_back(reinterpret_cast<const char*>(&l.entries[i + 1]));
    return c;
}
