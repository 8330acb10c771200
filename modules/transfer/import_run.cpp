#include "transfer/import_run.h"

#include <cstring>

#include "module/config_record.h"
#include "module/path_helpers.h"
#include "module/service_args.h"
#include "module/records.h"
#include "transfer/beurs.h"
#include "transfer/chartpro.h"
#include "transfer/comma_text.h"
#include "transfer/progress_box.h"
#include "transfer/transfer_files.h"
#include "transfer/transfer_texts.h"

namespace {

enum FileOutcome { FILE_NEXT, FILE_STOP };

struct ImportRun {
    HostBlock* hb;
    const ImportChoice* choice;
    bool replaceAll;
    bool cancelled;
};

void stepReading(void* context, uint32_t done, uint32_t length) {
    stepProgressBox(static_cast<ProgressBox*>(context), done, 2 * length);
}

// "Not enough memory." with "-&Cancel rest" and "+&Ok".
FileOutcome reportNoMemory(HostBlock* hb) {
    int chosen = hb->services.message_box(TITLE_ERROR, MSG_NO_MEMORY, "", "", "", "", BUTTON_CANCEL_REST,
                                          BUTTON_OK_DEFAULT, BOX_FAILURE_CHOICE);
    return chosen == 2 ? FILE_STOP : FILE_NEXT;
}

void reportWithPath(HostBlock* hb, const char* title, const char* text, const char* path, int width,
                    const char* line3 = "") {
    char shortened[MESSAGE_PATH_WIDTH + 1];
    hb->services.message_box(title, text, hb->services.fit_text(path, FIT_PATH, width, shortened), line3, "", "", "",
                             BUTTON_OK_SOLE, BOX_MESSAGE);
}

// Asks whether a loaded object of the name is replaced: 1 replace, 0 skip.
bool mayReplace(ImportRun* run, const char* name) {
    if (run->replaceAll) return true;
    char line[64];
    std::snprintf(line, sizeof line, "%s%s%s", MSG_OBJECT_PREFIX, name, MSG_ALREADY_EXISTS);
    int chosen = run->hb->services.message_box(TITLE_MESSAGE, line, MSG_REPLACE, "", "", BUTTON_SKIP,
                                               BUTTON_REPLACE_ALL, BUTTON_REPLACE, BOX_QUESTION);
    if (chosen == 1) return false;
    if (chosen == 2) run->replaceAll = true;
    return true;
}

// The new object takes its settings from the default object description, its days from the
// series; it is modified and belongs in the objects directory.
void fillObject(HostBlock* hb, ObjectRecord* o, const ImportedSeries& series, Price* prices, const char* path) {
    configDefaultObject(hb->config, &o->info);
    o->info.precisionBits = series.precisionBits;
    o->info.decimalsShown = series.decimalsShown;
    o->dayCount = uint16_t(series.prices.size());
    o->firstPos = series.firstPos;
    o->endPos = series.firstPos + CalendarPos(series.prices.size());
    o->info.graphFirstDate = calendarDate(series.firstPos);
    o->info.graphLength = o->dayCount;
    std::memcpy(prices, series.prices.data(), series.prices.size() * sizeof(Price));
    o->prices = prices;
    std::snprintf(o->path, sizeof o->path, "%s", path);
    o->modified = 1;
}

FileOutcome importFile(ImportRun* run, const std::string& file) {
    HostBlock* hb = run->hb;
    HostServices& s = hb->services;
    const TransferFormat format = run->choice->format;
    char path[DOS_MAXPATH + 16], name[RECORD_NAME_SIZE + 8], objectPath[DOS_MAXPATH + 16];
    joinPath(path, sizeof path, run->choice->directory, file.c_str(), "");
    baseNameOfPath(file.c_str(), name, sizeof name);
    s.strupr(name);
    if (!isValidRecordName(name)) {
        reportWithPath(hb, TITLE_ERROR, MSG_BAD_NAME, file.c_str(), MESSAGE_PATH_WIDTH, MSG_BAD_NAME_RULE);
        return FILE_NEXT;
    }
    joinPath(objectPath, sizeof objectPath, configObjectsDirectory(hb->config), name, ".TQO");
    if (std::strlen(objectPath) >= RECORD_PATH_SIZE) {
        reportWithPath(hb, TITLE_ERROR, MSG_PATH_TOO_LONG, objectPath, MESSAGE_PATH_WIDTH);
        return FILE_NEXT;
    }
    ObjectRecord* old = s.find_object(name);
    if (old && !mayReplace(run, name)) return FILE_NEXT;

    ProgressBox box;
    openProgressBox(hb, &box, LABEL_IMPORT_OBJECT, path, formatInfo(format).name);
    std::vector<uint8_t> bytes;
    FileReadResult read = readWholeFile(hb, path, &bytes, stepReading, &box);
    ImportedSeries series;
    ImportResult parsed = IMPORT_NO_PRICES;
    if (read == FILE_READ_OK) {
        parsed = readSeries(format, bytes, calendarPosOnOrBefore(s.today()), &series);
        stepProgressBox(&box, 2, 2);
    }
    closeProgressBox(&box);
    if (box.cancelled) run->cancelled = true;

    if (read == FILE_OPEN_FAILED || read == FILE_READ_FAILED) {
        reportWithPath(hb, TITLE_MESSAGE, MSG_PROBLEM_OPENING, path, OPEN_FAILURE_PATH_WIDTH);
        return FILE_NEXT;
    }
    if (read == FILE_TOO_LARGE) return reportNoMemory(hb);
    if (parsed != IMPORT_OK) {
        if (format == FORMAT_BEURS) reportWithPath(hb, TITLE_ERROR, MSG_EMPTY_BEURS, path, EMPTY_BEURS_PATH_WIDTH);
        else reportWithPath(hb, TITLE_MESSAGE, MSG_NO_PRICES, path, OPEN_FAILURE_PATH_WIDTH);
        return FILE_NEXT;
    }
    // The old object goes only once the new one is complete, so that a failure keeps it.
    Price* prices = series.prices.size() <= 0xFFFF
                        ? static_cast<Price*>(s.alloc_far(uint32_t(series.prices.size() * sizeof(Price)), 0))
                        : nullptr;
    ObjectRecord* created = prices ? s.create_object(name) : nullptr;
    if (!created) {
        if (prices) s.free_far(prices, 0);
        return reportNoMemory(hb);
    }
    fillObject(hb, created, series, prices, objectPath);
    if (old) s.delete_object(old);
    return FILE_NEXT;
}

}  // namespace

ImportResult readSeries(TransferFormat format, const std::vector<uint8_t>& bytes, CalendarPos today,
                        ImportedSeries* out) {
    switch (format) {
    case FORMAT_BEURS: return readBeurs(bytes.data(), bytes.size(), today, out);
    case FORMAT_CHARTPRO: return readChartPro(bytes.data(), bytes.size(), out);
    default: return readCommaText(bytes.data(), bytes.size(), out);
    }
}

void runImport(HostBlock* hb, const ImportChoice& choice) {
    ImportRun run{hb, &choice, false, false};
    for (const std::string& file : choice.files) {
        if (importFile(&run, file) == FILE_STOP || run.cancelled) break;
    }
}
