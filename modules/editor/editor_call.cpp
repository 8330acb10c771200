#include "editor/editor_call.h"

void layOut(EditorCall& c) {
    HostBlock* hb = c.hb;
    const WindowRect& r = c.window->rect;
    c.dateFormat = configDateFormat(hb->config, DATE_FORMAT_GENERAL);
    LayoutInput in{r.left, r.top, r.right, r.bottom, hb->charWidth, hb->charHeight, hb->lineSpacing,
                   hb->bottomBandHeight, hb->rightBandWidth, c.s->date_text_width(&c.dateFormat),
                   c.window->toolbox != 0, (c.view->flags & EDITOR_SHOW_LABELS) != 0,
                   c.set ? c.set->rowCount : 0, c.view->topRow, c.set ? c.set->elementCount : 0,
                   c.view->leftColumn};
    c.layout = computeLayout(in);
    if (needsShortDates(c.layout, hb->charWidth)) {
        c.dateFormat = {shortDateWord0(c.dateFormat.word0), shortDateWord1(c.dateFormat.word1)};
        in.dateTextWidth = c.s->date_text_width(&c.dateFormat);
        c.layout = computeLayout(in);
    }
}

SetElement* elementAt(const ObjectSet* set, int index) {
    if (!set || index < 0) return nullptr;
    SetElement* e = set->elements;
    for (int i = 0; e && i < index; i++) e = e->next;
    return e;
}

PackedDate rowDate(const EditorCall& c, int row) {
    int32_t pos = c.set->firstRowPos + row;
    if (pos < 0 || pos >= int32_t(c.hb->calendarLength)) return 0;
    return c.hb->calendar[pos];
}
