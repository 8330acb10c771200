// Message boxes of the object file store: paths shortened for display, absent texts as "".
#pragma once
#include "module/host_block.h"

constexpr int SHOWN_PATH_WIDTH = 40;

// The path shortened in its middle to fit a box line.
void shortenPath(HostBlock* hb, const char* path, char out[SHOWN_PATH_WIDTH + 1]);
// The message box with null texts as empty ones; the place of the chosen button.
int showBox(HostBlock* hb, const char* title, const char* line1, const char* line2, const char* line3,
            const char* button0, const char* button1, const char* button2, const char* button3, int kind);
// A failure while loading: beep, the lines and the shortened path as the last line, with
// " &Cancel rest" and "|&Skip". True when the rest is cancelled.
bool loadFailureCancelsRest(HostBlock* hb, const char* line1, const char* line2, const char* path);
// "Message" / prefix + name + " allready exists" / "Replace ?" with " &Yes", " yes to &All"
// and "|&Skip"; the answer as one of these.
enum ReplaceAnswer { REPLACE_YES, REPLACE_ALL, REPLACE_SKIP };
ReplaceAnswer askReplace(HostBlock* hb, const char* prefix, const char* name);
