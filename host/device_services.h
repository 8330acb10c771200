// The print destination and the clipboard (the teletext services are in host/teletext).
#pragma once

int hostPrintOpen(const char* defaultFileName);
void hostPrintClose(int handle);
void hostSetClipboardText(const char* text);
// Frees what the services keep (at the end of the run).
void hostFreeDeviceState(void);
