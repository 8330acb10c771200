// tqoview: lists and analyses object files without the host.
//
//   tqoview FILES [options]
//
// Finds the files that match FILES, sorts them by name, filters them by type and currency
// and prints a detail listing, a name list or one of the views, to the console or to a
// report file.
#include <unistd.h>

#include <cstdlib>

#include "dir_scan.h"
#include "messages.h"
#include "object_entry.h"
#include "options.h"
#include "terminal.h"
#include "views.h"

namespace {

int finish(OutputChannel* out, int code) {
    outputClose(out);
    return code;
}

void reportEntryProblem(OutputChannel* out, const char* format, bool takesName, const char* name) {
    consoleBeep(out);
    if (takesName)
        outputLine(out, format, name);
    else
        outputLine(out, "%s", format);
}

// Reads, selects and prints every file of the table in name order.
void listFiles(RunState& run, const NameTable& names, const ViewEntry& view) {
    ObjectEntry file{};
    file.fd = -1;
    for (size_t i = 0; i < names.count; i++) {
        const char* name = tableName(names, i);
        EntryStatus status = openObjectEntry(names.directoryFd, name, &file);
        if (status != ENTRY_OK) {
            bool takesName;
            const char* message = entryStatusMessage(status, &takesName);
            reportEntryProblem(run.out, message, takesName, name);
            run.rejected++;
            continue;
        }
        if (!entrySelected(run.settings, file)) {
            closeObjectEntry(&file);
            continue;
        }
        DatesStatus dates = view.usesCalendar ? entryDates(file) : DATES_OK;
        if (dates != DATES_OK) {
            reportEntryProblem(run.out, dates == DATES_FIRST_NOT_TRADING_DAY ? MSG_FIRST_DATE_BAD : MSG_DATES_OUTSIDE,
                               true, name);
            run.rejected++;
            closeObjectEntry(&file);
            continue;
        }
        run.files++;
        run.bytes += file.head.fileLength;
        view.entry(run, file);
        closeObjectEntry(&file);
    }
}

OutputChannel channel;
RunState run;

}  // namespace

int main(int argc, char** argv) {
    OutputChannel* out = &channel;
    outputInit(out);
    consoleText(out, MSG_BANNER, sizeof MSG_BANNER - 1);

    const char* bad = nullptr;
    RunSettings settings;
    switch (parseOptions(argc, argv, &settings, &bad)) {
        case OPTIONS_NO_ARGUMENTS: consoleBeep(out); [[fallthrough]];
        case OPTIONS_USAGE: consoleText(out, MSG_USAGE, sizeof MSG_USAGE - 1); return finish(out, 1);
        case OPTIONS_INVALID:
            consoleBeep(out);
            consolePrint(out, MSG_INVALID_OPTION, bad);
            return finish(out, 1);
        case OPTIONS_OK: break;
    }
    if (settings.reportName) {
        ReportOpenResult opened = outputOpenReport(out, settings.reportName);
        if (opened != REPORT_OPENED) {
            consoleBeep(out);
            consolePrint(out, opened == REPORT_IS_OBJECT_FILE ? MSG_REPORT_IS_OBJECT : MSG_REPORT_OPEN,
                         settings.reportName);
            return finish(out, 1);
        }
    }
    outputSetPaging(out, settings.pageByTerminal ? terminalRows(STDOUT_FILENO) : settings.pageLength);

    run.settings = settings;
    run.out = out;
    run.reportDate = placeReportDate(settings, today());

    // The progress texts go to a terminal only: a pipe or a report gets the listing alone.
    bool progress = out->consoleIsTerminal && !out->toReport;
    if (progress) consoleText(out, MSG_SCANNING, sizeof MSG_SCANNING - 1);
    FilePattern pattern = splitFilePattern(settings.filePattern);
    NameTable names;
    ScanResult scanned = scanDirectory(pattern, &names);
    if (scanned != SCAN_OK) {
        consoleBeep(out);
        if (scanned == SCAN_NO_MEMORY)
            consoleText(out, MSG_NO_MEMORY, sizeof MSG_NO_MEMORY - 1);
        else
            consolePrint(out, MSG_NOT_FOUND, filePatternText(pattern).c_str());
        freeNameTable(&names);
        return finish(out, 1);
    }
    if (progress) consoleText(out, MSG_SORTING, sizeof MSG_SORTING - 1);
    sortNameTable(&names);

    const ViewEntry& view = viewFor(settings.view);
    if (view.usesReportDate && run.reportDate.pos == NO_POSITION) {
        const CivilDate& d = run.reportDate.shown;
        consoleBeep(out);
        outputLine(out, MSG_REPORT_DATE_OUTSIDE, unsigned(d.day), unsigned(d.month), unsigned(d.year));
    }
    view.heading(run);
    listFiles(run, names, view);
    view.footer(run);
    freeNameTable(&names);

    if (!outputClose(out)) {
        consoleBeep(out);
        consolePrint(out, MSG_REPORT_WRITE, settings.reportName);
        consoleFlush(out);
        return 1;
    }
    // A run that ended normally but rejected a file says so.
    return run.rejected ? 2 : 0;
}
