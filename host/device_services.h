// The print destination, the clipboard and the teletext services.
#pragma once

void hostSetClipboardText(const char* text);
void hostTeletextPrintable(char* text, int length);
int hostLoadDriver(const char* fileName);
void hostTeletextChannel(const char* channelEntry);
int hostTeletextRequest(int subpage, int page);
int hostTeletextFetch(char* buffer, int flag);
// Frees what the services keep (at the end of the run).
void hostFreeDeviceState(void);
