#include "editor/extend_days.h"

#include <algorithm>

#include "editor/editor_menu.h"
#include "editor/editor_texts.h"
#include "editor/grid_paint.h"

void gotoToday(EditorCall& c) {
    const HostServices& s = *c.s;
    const PackedDate* today = s.calendar_position(s.today());
    int32_t t = (today ? int32_t(today - c.hb->calendar) : 0) - c.set->firstRowPos;
    int rows = c.set->rowCount, page = std::max(1, std::min(c.layout.pageRows, rows));
    uint16_t top = uint16_t(t);
    c.view->cursorRow = top;
    c.view->topRow = top;
    // Today on the last page, after the last row or before the first: the last row.
    if (top > uint16_t(rows - page)) {
        c.view->topRow = uint16_t(rows - page);
        c.view->cursorRow = uint16_t(rows - 1);
    }
    layOut(c);
    markAll(c);
}

void extendObject(EditorCall& c) {
    const HostServices& s = *c.s;
    ObjectRecord* o = cursorObject(c);
    if (!o) {
        s.beep();
        return;
    }
    int32_t end = o->firstPos + int32_t(o->dayCount);
    if (end < o->endPos) {
        s.alert_sound();
        s.message_box(TITLE_MESSAGE, TEXT_END_NOT_IN_MEMORY, TEXT_NOT_ALLOWED, "", "", "", "", BUTTON_OK, BOX_MESSAGE);
        return;
    }
    if (int32_t(c.hb->calendarLength) - end < EXTEND_DAYS || o->dayCount > UINT16_MAX - EXTEND_DAYS) {
        s.alert_sound();
        s.message_box(TITLE_MESSAGE, TEXT_END_OF_TIME_BASE, TEXT_NOT_ALLOWED, "", "", "", "", BUTTON_OK, BOX_MESSAGE);
        return;
    }
    uint32_t count = uint32_t(o->dayCount) + EXTEND_DAYS;
    Price* prices = static_cast<Price*>(s.alloc_far(count * uint32_t(sizeof(Price)), 1));
    if (!prices) {
        s.beep();
        s.message_box(TITLE_MESSAGE, TEXT_NO_MEMORY_EXTEND, "", "", "", "", "", BUTTON_OK, BOX_FAILURE_CHOICE);
        return;
    }
    if (o->prices) {
        s.memcpy(prices, o->prices, size_t(o->dayCount) * sizeof(Price));
        s.free_far(o->prices, 1);
    }
    for (uint32_t i = o->dayCount; i < count; i++) prices[i] = PRICE_EMPTY;
    o->prices = prices;
    o->dayCount = uint16_t(count);
    if (c.set->singleObject) c.set->rowCount = uint16_t(c.set->rowCount + EXTEND_DAYS);
    o->modified = 1;
    if (o->firstPos + int32_t(o->dayCount) > o->endPos) o->endPos = o->firstPos + int32_t(o->dayCount);
    layOut(c);
    markColumn(c, c.view->cursorElement);
    markDirty(c, DIRTY_DATES | DIRTY_LABELS | DIRTY_ENTRY);
    if (c.set->singleObject) markDirty(c, DIRTY_GRID | DIRTY_HEADINGS);
    setTodayItemState(c);
}
