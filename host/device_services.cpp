#include "host/device_services.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "host/dos_files.h"
#include "host/host_state.h"
#include "module/path_helpers.h"

namespace {

std::string clipboard;
int printHandle = -1;

}  // namespace

// The print destination is a file: for the port "FILE" the given name in the current
// directory, for a printer port a spool file named after the port (LPT1.PRN, ...) in the
// program directory. The setup string goes first; print_close adds the form feed when set.
int hostPrintOpen(const char* defaultFileName) {
    HostBlock* hb = hostBlock();
    char port[CONFIG_PRINTER_PORT_SIZE];
    copyConfigPrinterPort(hb->config, port);
    char path[DOS_MAXPATH + 16];
    if (std::strcmp(port, "FILE") == 0) {
        if (!defaultFileName || !*defaultFileName) return -1;
        std::strncpy(path, defaultFileName, sizeof path - 1);
        path[sizeof path - 1] = 0;
    } else {
        char name[16];
        std::strcpy(name, port[0] ? port : "LPT1");
        std::strcat(name, ".PRN");
        joinPath(path, sizeof path, hb->programDirectory, name, "");
    }
    int h = dosCreat(path, 0);
    if (h < 0) return -1;
    char setup[CONFIG_PRINTER_SETUP_SIZE];
    copyConfigPrinterSetup(hb->config, setup);
    if (setup[0] && dosWrite(h, setup, unsigned(std::strlen(setup))) < 0) {
        dosClose(h);
        return -1;
    }
    printHandle = h;
    return h;
}

void hostPrintClose(int handle) {
    HostBlock* hb = hostBlock();
    if (handle < 0) return;
    if (handle == printHandle && configPrintFormFeed(hb->config)) dosWrite(handle, "\f", 1);
    if (handle == printHandle) printHandle = -1;
    dosClose(handle);
}

void hostSetClipboardText(const char* text) { clipboard = text ? text : ""; }

void hostFreeDeviceState(void) {
    clipboard.clear();
    clipboard.shrink_to_fit();
}
