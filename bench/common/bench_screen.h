// The real screen that a benchmark draws on, behind plain functions: the screen library's
// names and the modules' service arguments cannot meet in one file.
#pragma once

// Opens the screen of the graphics driver of that size (the first driver when none has it).
void benchScreenOpen(int width, int height);
void benchScreenClose();

void benchLine(int x1, int y1, int x2, int y2);
void benchRectangle(int x1, int y1, int x2, int y2);
void benchFill(int x1, int y1, int x2, int y2);
void benchDrawText(int x, int y, const char* text);
void benchDrawFormatted(int x, int y, const char* format, ...);
void benchColor(int color);
void benchFillColor(int color);
void benchAlign(int align);
void benchLineStyle(int style);
void benchDrawMode(int mode);
void benchWriteMode(int mode);
