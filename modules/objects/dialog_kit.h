// What the three dialogs share: a centred box with its area saved and restored, a title bar,
// character columns and rows of controls inside it, and the input of a dialog's own loop.
#pragma once
#include "module/host_block.h"

struct DialogBox {
    int x1, y1, x2, y2;
    int charWidth;
    int lineHeight;  // character height and line spacing: the box's size counts these
    int rowHeight;   // a row of controls: a text field and a little room
    int top;         // the first row's y, below the title bar
};

// A box of the given size in characters and lines, centred on the screen, drawn with the
// screen under it saved.
DialogBox openDialog(HostBlock* hb, int widthChars, int heightLines, const char* title);
void closeDialog(HostBlock* hb, const DialogBox& box);
int dialogX(const DialogBox& box, int column);
// The top of a row of controls; `halves` adds half rows.
int dialogY(const DialogBox& box, int row, int halves = 0);
// The height of a push button of the host.
int buttonHeight(const HostBlock* hb);
// A text at a character position, left aligned, placed like the text of a field in that row.
void dialogText(HostBlock* hb, const DialogBox& box, int column, int y, const char* text);
// Clears a stretch of a row (before its text is drawn again).
void clearDialogText(HostBlock* hb, const DialogBox& box, int column, int y, int widthChars);
// The rectangle of a text field of `width` characters at (x, y), as the host draws it.
struct FieldRect {
    int x1, y1, x2, y2;
};
FieldRect fieldRectOf(const HostBlock* hb, int x, int y, int width);

// Around a command's dialogs: a leave-loop flag left over from an earlier window loop must
// not end them, but once the input has ended (or a command from outside ended a dialog) the
// flag stays raised, so that a dialog that follows in the same call ends at once.
uint8_t beginDialogs(HostBlock* hb);
void endDialogs(HostBlock* hb, uint8_t saved);

enum DialogInput {
    INPUT_KEY,      // a key is waiting (not taken)
    INPUT_POINTER,  // a pointer press is waiting for the controls
    INPUT_ENDED,    // the input has ended or a command from outside ends the dialog
};
// Waits for the next input. After a field edit, a press that ended the edit (the button is
// still down) is the input, without waiting again: waiting would drop it.
DialogInput nextDialogInput(HostBlock* hb, bool afterEdit = false);
bool dialogKeyWaiting(const HostBlock* hb);
// The waiting key without taking it, or 0.
int peekDialogKey(HostBlock* hb);
// Takes the waiting key, if any.
int takeDialogKey(HostBlock* hb);
// A press of this input lies in the rectangle.
bool pressIn(HostBlock* hb, DialogInput input, const FieldRect& r);

// A key that starts the editing of a number field that has the focus: a digit (the field
// is typed anew), Backspace or Del (the number shown is edited).
bool startsNumberEdit(int key);
// Edits a number field from the keyboard with the host's line editor: digits only, within
// the range (a value outside is refused with a beep and brought inside). True when the
// value changed.
bool editNumberByKeys(HostBlock* hb, int x, int y, int digits, int minimum, int maximum, int* value);
