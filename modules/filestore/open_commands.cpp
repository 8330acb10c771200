#include "filestore/open_commands.h"

#include <cstdio>
#include <cstring>

#include "filestore/load_run.h"
#include "filestore/open_dialog.h"
#include "filestore/open_period.h"
#include "module/command_codes.h"
#include "module/path_helpers.h"

namespace {

constexpr size_t OPEN_PATH_SIZE = 128;

// The current window is shown inactive while the dialog and the loads run.
WindowRecord* setInactive(HostBlock* hb) {
    WindowRecord* w = activeWindow(hb);
    if (w) {
        w->state &= uint8_t(~WINDOW_ACTIVE);
        hb->services.window_activate(w);
    }
    return w;
}

void setActiveAgain(HostBlock* hb, WindowRecord* w) {
    if (!w || (w->state & WINDOW_MINIMISED)) return;
    w->state |= WINDOW_ACTIVE;
    hb->services.window_activate(w);
}

}  // namespace

void commandOpen(HostBlock* hb) {
    uint8_t calledWith = hb->commandCode;
    WindowRecord* w = setInactive(hb);
    OpenDialog dialog{};
    DialogStep step = runOpenDialog(hb, &dialog);
    if (step == STEP_LOAD) openDialogLoad(&dialog);
    setActiveAgain(hb, w);
    // A menu command that ended the dialog is left for the host.
    bool commandArrived = hb->commandCode != calledWith && hb->commandCode != CMD_NONE;
    if (step == STEP_LOAD) hb->commandCode = CMD_REPAINT_DESKTOP;
    else if (!commandArrived) hb->commandCode = CMD_NONE;
}

void commandOpenPath(HostBlock* hb) {
    const HostServices& s = hb->services;
    hb->commandCode = CMD_REPAINT_DESKTOP;
    if (!hb->openPath) return;
    char path[OPEN_PATH_SIZE];
    std::snprintf(path, sizeof path, "%s", hb->openPath);
    s.strupr(path);
    char directory[OPEN_PATH_SIZE], fileName[OPEN_PATH_SIZE];
    directoryOfPath(path, directory, sizeof directory);
    fileNameOfPath(path, fileName, sizeof fileName);
    const char* names[1] = {fileName};
    OpenPeriod period = defaultOpenPeriod(hb);
    LoadRequest request{directory, names, 1, period.begin, periodEnd(period),
                        configOpenIncludeSetObjects(hb->config) != 0};
    WindowRecord* w = setInactive(hb);
    LoadRun run{};
    if (s.strstr(path, ".TQO")) loadFiles(hb, KIND_OBJECTS, request, &run);
    if (s.strstr(path, ".TQS") && !run.cancelled) loadFiles(hb, KIND_SETS, request, &run);
    if (s.strstr(path, ".TQP") && !run.cancelled) loadFiles(hb, KIND_PORTFOLIOS, request, &run);
    setActiveAgain(hb, w);
}
