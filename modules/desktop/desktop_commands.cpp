#include "desktop/desktop_commands.h"

#include "desktop/desktop_file.h"
#include "desktop/desktop_messages.h"
#include "desktop/window_create.h"
#include "desktop/window_dialog.h"
#include "desktop/window_placement.h"
#include "module/command_codes.h"

constexpr int DUMP_BUTTON = 3;

void restoreDesktopCommand(HostBlock* hb) {
    restoreDesktop(hb);
    // After a memory failure the host ends; the file stays as it was.
    if (!hb->fatalFlag) saveDesktop(hb);
    hb->commandCode = CMD_NONE;
}

void saveDesktopCommand(HostBlock* hb) {
    saveDesktop(hb);
    hb->commandCode = CMD_NONE;
}

void arrangeIconsCommand(HostBlock* hb) {
    arrangeIcons(hb);
    hb->services.repaint_desktop();
    hb->commandCode = CMD_NONE;
}

void cleanupDesktopCommand(HostBlock* hb) {
    HostServices& s = hb->services;
    s.alert_sound();
    int chosen = s.message_box(TITLE_CONFIRM, MSG_CLEANUP_1, MSG_CLEANUP_2, "", "", "", BUTTON_CANCEL, BUTTON_DUMP,
                               BOX_QUESTION);
    if (chosen == DUMP_BUTTON) {
        WindowRecord* w = hb->frontWindow;
        while (w) {
            WindowRecord* next = w->next;
            if (!(w->state & WINDOW_PLAIN_ICON)) s.close_window(w);
            w = next;
        }
    }
    hb->commandCode = CMD_REPAINT_DESKTOP;
}

void closeAllCommand(HostBlock* hb) {
    for (WindowRecord* w = hb->frontWindow; w; w = w->next)
        if (!(w->state & (WINDOW_MINIMISED | WINDOW_PLAIN_ICON))) hb->services.minimise_window(w);
    hb->commandCode = CMD_REPAINT_DESKTOP;
}

void helpCommand(HostBlock* hb) {
    openWindow(hb, WINDOW_HELP, nullptr, false);
    hb->commandCode = CMD_NONE;
}

void windowOpenCommand(HostBlock* hb) {
    runWindowDialog(hb);
    hb->commandCode = CMD_NONE;
}
