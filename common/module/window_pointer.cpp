#include "module/window_pointer.h"

#include "module/command_codes.h"

void handPointerToHost(HostBlock* hb) {
    const HostServices& s = hb->services;
    s.normal_pointer();
    s.host_click();
    if (hb->commandCode) return;
    int close = s.close_requested();
    if (close == 1 || close == 2) hb->commandCode = CMD_CLOSE_WINDOW;
}
