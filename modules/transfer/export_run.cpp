#include "transfer/export_run.h"

#include <cctype>
#include <cstring>

#include "module/config_record.h"
#include "module/path_helpers.h"
#include "module/service_args.h"
#include "transfer/chartpro.h"
#include "transfer/comma_text.h"
#include "transfer/progress_box.h"
#include "transfer/transfer_files.h"
#include "transfer/transfer_texts.h"

namespace {

constexpr uint32_t STEP_EVERY = 256;

void stepBox(void* context, uint32_t done, uint32_t total) {
    stepProgressBox(static_cast<ProgressBox*>(context), done, total);
}

}  // namespace

std::string exportFileBytes(const ObjectRecord* object, TransferFormat format,
                            void (*step)(void* context, uint32_t done, uint32_t total), void* context) {
    std::string bytes;
    const uint32_t days = object->prices ? object->dayCount : 0;
    const int bits = object->info.precisionBits;
    const int decimals = commaTextDecimals(bits, object->info.decimalsShown);
    bytes.reserve(size_t(days) * (format == FORMAT_CHARTPRO ? CHARTPRO_RECORD_SIZE : 16));
    for (uint32_t k = 0; k < days; k++) {
        Price p = object->prices[k];
        PackedDate date = calendarDate(object->firstPos + CalendarPos(k));
        if (!isPriceMarker(p) && date) {
            if (format == FORMAT_CHARTPRO) {
                uint8_t record[CHARTPRO_RECORD_SIZE];
                if (encodeChartProRecord(date, p, bits, record))
                    bytes.append(reinterpret_cast<const char*>(record), sizeof record);
            } else {
                char line[COMMA_TEXT_LINE_SIZE];
                size_t n = formatCommaTextLine(date, p, bits, decimals, line, sizeof line);
                bytes.append(line, n);
            }
        }
        if (step && (k % STEP_EVERY == 0 || k + 1 == days)) step(context, k + 1, days);
    }
    return bytes;
}

bool isValidExtension(const char* extension) {
    size_t n = std::strlen(extension);
    if (n > 3) return false;
    for (size_t i = 0; i < n; i++) {
        unsigned char c = static_cast<unsigned char>(extension[i]);
        if (c < 0x21 || std::strchr("\\/:.*?\"<>|", c)) return false;
    }
    return true;
}

ExportOutcome exportObject(HostBlock* hb, const ObjectRecord* object, const ExportChoice& choice, bool* cancelled) {
    HostServices& s = hb->services;
    char dotExtension[5] = "";
    if (choice.extension[0]) std::snprintf(dotExtension, sizeof dotExtension, ".%s", choice.extension);
    char path[DOS_MAXPATH + 16], backup[DOS_MAXPATH + 16];
    joinPath(path, sizeof path, choice.directory, object->name, dotExtension);
    joinPath(backup, sizeof backup, choice.directory, object->name, ".BAK");
    const bool wantBackup = configCreateBackups(hb->config) != 0;

    ProgressBox box;
    openProgressBox(hb, &box, LABEL_EXPORT_OBJECT, path, formatInfo(choice.format).name);
    std::string bytes = exportFileBytes(object, choice.format, stepBox, &box);
    FileWriteResult written = std::strlen(path) >= DOS_MAXPATH
                                  ? FILE_CREATE_FAILED
                                  : replaceWholeFile(hb, choice.directory, path, wantBackup ? backup : nullptr, bytes);
    closeProgressBox(&box);
    if (box.cancelled) *cancelled = true;
    if (written == FILE_WRITTEN) return EXPORT_NEXT;

    char shortened[MESSAGE_PATH_WIDTH + 1];
    s.beep();
    int chosen = s.message_box(TITLE_ERROR, written == FILE_CREATE_FAILED ? MSG_PROBLEM_CREATING : MSG_PROBLEM_WRITING,
                               s.fit_text(path, FIT_PATH, MESSAGE_PATH_WIDTH, shortened), "", "", "", BUTTON_CANCEL_REST,
                               BUTTON_OK_DEFAULT, BOX_FAILURE_CHOICE);
    return chosen == 2 ? EXPORT_CANCEL_REST : EXPORT_NEXT;
}

void runExport(HostBlock* hb, const ExportChoice& choice) {
    bool cancelled = false;
    for (const std::string& name : choice.names) {
        const ObjectRecord* object = hb->services.find_object(name.c_str());
        if (!object) continue;
        if (exportObject(hb, object, choice, &cancelled) == EXPORT_CANCEL_REST || cancelled) break;
    }
}
