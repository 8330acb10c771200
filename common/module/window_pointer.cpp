#include "module/window_pointer.h"

#include "module/command_codes.h"

int pointerToHost(HostBlock* hb) {
    const HostServices& s = hb->services;
    s.normal_pointer();
    s.host_click();
    if (hb->commandCode) return 0;
    int close = s.close_requested();
    if (close == 1 || close == 2) hb->commandCode = CMD_CLOSE_WINDOW;
    return close;
}
