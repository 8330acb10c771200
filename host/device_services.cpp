#include "host/device_services.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "host/dos_files.h"
#include "host/host_state.h"
#include "module/path_helpers.h"

namespace {

std::string clipboard;

}  // namespace

void hostSetClipboardText(const char* text) { clipboard = text ? text : ""; }

// Control codes and the mosaic range become blanks.
void hostTeletextPrintable(char* text, int length) {
    for (int i = 0; i < length && text[i]; i++) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 32 || c > 126) text[i] = ' ';
    }
}

// No teletext source is built in yet: no driver loads and no page arrives.
int hostLoadDriver(const char* fileName) {
    hostReport("teletext driver %s is not available", fileName ? fileName : "");
    return 0;
}
void hostTeletextChannel(const char*) {}
int hostTeletextRequest(int, int) { return 0; }
int hostTeletextFetch(char*, int) { return 0; }

void hostFreeDeviceState(void) {
    clipboard.clear();
    clipboard.shrink_to_fit();
}
