// The real screen for the benchmark, kept apart from the module's headers.
#pragma once

void benchScreenOpen();
void benchDrawText(int x, int y, const char* text);
void benchFill(int x1, int y1, int x2, int y2);
void benchColor(int color);
void benchFillColor(int color);
void benchAlign(int align);
