// The standard look of the host's own drawing: raised and sunken boxes, dialog boxes with a
// title bar, text fields and texts with an underlined Alt letter. Callers bracket these with
// uiBeginOwnDrawing / uiEndOwnDrawing so that the modules' drawing state is kept.
#pragma once
#include "host/screen/screen.h"

void lookFill(Screen* s, ScreenRect r, uint8_t color);
void lookOutline(Screen* s, ScreenRect r, uint8_t color);
// A face-coloured box with a light top-left and a shadowed bottom-right edge.
void lookRaised(Screen* s, ScreenRect r);
// The same pressed in.
void lookSunken(Screen* s, ScreenRect r, uint8_t fill);
// A dialog box: black outline, face colour, and a title bar of one text line when the title
// is not empty. Returns the rectangle below the title bar.
ScreenRect lookDialog(Screen* s, ScreenRect r, const char* title);
// Text in one colour on what is there, from its top-left corner.
void lookText(Screen* s, int x, int y, const char* text, uint8_t color);
void lookTextN(Screen* s, int x, int y, const char* text, int len, uint8_t color);
// Text without its "&", the character after it underlined. Returns its width in pixels.
int lookMarkedText(Screen* s, int x, int y, const char* text, uint8_t color);
// Text centred in a rectangle (vertically too), cut to what fits.
void lookCentredText(Screen* s, ScreenRect r, const char* text, uint8_t color, bool marked);
// The rectangle of a one-line text field of `width` characters at (x, y).
ScreenRect fieldRect(int x, int y, int width);
// A text field: white, sunken, with the text inside (cut to the width).
void lookField(Screen* s, int x, int y, int width, const char* text, uint8_t fill);
// The height of title bars and menu lines.
int lookTitleHeight();
