// What the three dialogs share: a centred box with its area saved and restored, character
// positions inside it, and the wait for the next input of a dialog's own loop.
#pragma once
#include "module/host_block.h"

struct DialogBox {
    int x1, y1, x2, y2;
    int charWidth;
    int lineHeight;  // character height and line spacing
};

// A box of the given size in characters and lines, centred on the screen, drawn with the
// screen under it saved.
DialogBox openDialog(HostBlock* hb, int widthChars, int heightLines, const char* title);
void closeDialog(HostBlock* hb, const DialogBox& box);
int dialogX(const DialogBox& box, int column);
int dialogY(const DialogBox& box, int line);
// A text at a character position, left aligned.
void dialogText(HostBlock* hb, const DialogBox& box, int column, int line, const char* text);
// Clears a stretch of a line (before its text is drawn again).
void clearDialogLine(HostBlock* hb, const DialogBox& box, int column, int line, int widthChars);

// Around a command's dialogs: a leave-loop flag left over from an earlier window loop must
// not end them, but once the input has ended (or a command from outside ended a dialog) the
// flag stays raised, so that a dialog that follows in the same call ends at once.
uint8_t beginDialogs(HostBlock* hb);
void endDialogs(HostBlock* hb, uint8_t saved);

enum DialogInput {
    INPUT_KEY,      // a key is waiting (not taken)
    INPUT_POINTER,  // a pointer event ended the wait
    INPUT_ENDED,    // the input has ended or a command from outside ends the dialog
};
DialogInput nextDialogInput(HostBlock* hb);
bool dialogKeyWaiting(const HostBlock* hb);
// The waiting key without taking it, or 0.
int peekDialogKey(HostBlock* hb);
// Takes the waiting key, if any.
int takeDialogKey(HostBlock* hb);
