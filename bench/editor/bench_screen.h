// The screen that the editor benchmark draws on, behind plain functions: the screen
// library's names and the modules' service arguments cannot meet in one file.
#pragma once
#include <cstddef>

#include "module/text_cell.h"

// The largest screen of the graphics drivers; its size in *width and *height.
void benchScreenOpen(int* width, int* height);
void benchScreenClose();

void benchDrawText(int x, int y, const char* text);
void benchDrawTextN(int x, int y, const char* text, size_t length);
void benchDrawTextCell(int x1, int y1, int x2, int y2, int x, int y, const char* text);
void benchDrawTextRow(int y1, int y2, int y, const TextCell* cells, int count);
void benchFill(int x1, int y1, int x2, int y2);
void benchLine(int x1, int y1, int x2, int y2);
void benchRectangle(int x1, int y1, int x2, int y2);
void benchSetColor(int color);
void benchSetFillColor(int color);
void benchSetAlign(int align);
int benchColor();
int benchAlign();
