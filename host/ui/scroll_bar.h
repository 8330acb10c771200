// Scroll bars. A bar runs from (x, y) to rightX along x (horizontal), or, with flag bit 0, from
// (x, y) down to rightX taken as the bottom y (vertical); it is as thick as the host block's
// bottom band (horizontal) or right band (vertical). Flag bit 1 draws the inactive look,
// without the thumb. Positions run from 0 to range - page.
#pragma once
#include "host/screen/screen.h"

constexpr int SCROLL_VERTICAL = 1;
constexpr int SCROLL_INACTIVE = 2;
// An arrow or the trough held down steps again after a pause, then once a timer tick.
constexpr uint32_t SCROLL_REPEAT_DELAY_MS = 400;
constexpr uint32_t SCROLL_REPEAT_MS = 55;

struct ScrollBarGeometry {
    bool vertical;
    ScreenRect bar, back, forward, trough, thumb;
    int maxPosition;
};

ScrollBarGeometry scrollBarGeometry(int x, int y, int rightX, int range, int page, int position, int flag);
// The position the thumb takes when its start is dragged to `along` (x or y).
int scrollBarPositionAt(const ScrollBarGeometry& g, int along);

void uiDrawScrollBar(int x, int y, int rightX, int range, int page, int position, int flag);
int uiScrollBarEvent(int x, int y, int rightX, int range, int page, int* position, int flag, void (*moved)(int position));
