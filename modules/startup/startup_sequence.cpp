#include "startup/startup_sequence.h"

#include "module/service_args.h"
#include "module/command_codes.h"
#include "startup/config_defaults.h"
#include "startup/config_load.h"
#include "startup/log_trim.h"
#include "startup/main_menu.h"
#include "startup/screen_setup.h"
#include "startup/teletext_start.h"
#include "startup/temp_directory.h"

void runStartupSequence(HostBlock* hb) {
    const HostServices& s = hb->services;
    hb->commandCode = CMD_NONE;
    if (!allocateScreenBuffers(hb)) return;
    setUpPointer(hb);
    applyFactoryDefaults(hb);
    takeOverInterrupts(hb);
    drawMenuBarLine(hb);
    buildMainMenu(hb);

    loadConfiguration(hb);
    if (configEndProgressAfterLoad(hb->config)) s.progress_end();
    checkTempDirectory(hb);
    if (!allocateOverlayBuffer(hb)) return;

    startTeletext(hb);
    setClockFromTeletext(hb);

    bool pointerHidden = false;
    if (configTrimLogAtStart(hb->config)) {
        s.hide_mouse(POINTER_HIDE);
        pointerHidden = true;
    }
    trimCaptureLog(hb);

    hb->commandCode = CMD_RESTORE_DESKTOP;
    if (pointerHidden) s.hide_mouse(POINTER_SHOW);
}
