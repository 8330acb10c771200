// The two sounds, honouring the beep options of the configuration record (error beep for
// the refusal signal, alert beep for the attention signal), and the clipboard. Each is
// recorded in the event log whatever the options say.
#pragma once

void uiBeep(void);
void uiAlertSound(void);
void uiSetClipboardText(const char* text);
