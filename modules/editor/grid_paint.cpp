#include "editor/grid_paint.h"

#include <algorithm>
#include <cstring>

#include "editor/editor_texts.h"
#include "editor/entry_rules.h"

namespace {

// The grid's colours, by their roles.
constexpr int COLOR_GRID_BACK = COLOR_WHITE;
constexpr int COLOR_TEXT = COLOR_BLACK;
constexpr int COLOR_DATES = COLOR_BROWN;
constexpr int COLOR_NOT_LOADED = COLOR_LIGHT_GRAY;
constexpr int COLOR_LINES = COLOR_DARK_GRAY;
constexpr int COLOR_CURSOR_BACK = COLOR_BLUE;
constexpr int COLOR_CURSOR_TEXT = COLOR_WHITE;
constexpr int COLOR_TOOLBOX = COLOR_LIGHT_GRAY;
constexpr int CHOICE_BUTTON_GAP = 4;
constexpr size_t LABEL_CELL_CHARS = 11;

const char* const CHOICE_ITEMS[3] = {TEXT_CHOICE_EMPTY, TEXT_CHOICE_NT, TEXT_CHOICE_NA};

bool stop(const EditorCall& c, bool yield) { return yield && keyWaiting(c.hb); }

int textTop(const EditorCall& c, int top) { return top + c.hb->lineSpacing / 2; }

bool isCursorCell(const EditorCall& c, int row, int column) {
    if (row != c.view->cursorRow) return false;
    if (column == LABEL_COLUMN) return labelColumnActive(c);
    return !labelColumnActive(c) && column == c.view->cursorColumn;
}

// A cell's colours: the cursor cell stands out.
uint8_t cellInk(bool cursor) { return uint8_t(cursor ? COLOR_CURSOR_TEXT : COLOR_TEXT); }
uint8_t cellGround(bool cursor) { return uint8_t(cursor ? COLOR_CURSOR_BACK : COLOR_GRID_BACK); }

// What a run of cells last set with set_color, so that a column of same-coloured texts sets it
// once; -1 before the first.
struct CellPen {
    int color = -1;
};

// A cell's background and its text, centred between x1 and x2 (the caller sets the centred
// alignment for a run of cells and puts back the left one). On a freshly cleared area only
// the cursor cell needs a background of its own.
void drawCellBox(const EditorCall& c, CellPen& pen, int x1, int x2, int top, const char* text, bool cursor, bool clear) {
    const HostServices& s = *c.s;
    bool fill = cursor || !clear;
    if (fill) s.set_fill_color(cellGround(cursor));
    if (!*text) {
        if (fill) s.fill_rectangle(x1 + 1, top, x2 - 1, top + c.layout.rowHeight - 1);
        return;
    }
    int shown = cellInk(cursor);
    if (shown != pen.color) {
        s.set_color(shown);
        pen.color = shown;
    }
    // The background and the text in one pass: the glyphs write their own background.
    if (fill) s.draw_text_cell(x1 + 1, top, x2 - 1, top + c.layout.rowHeight - 1, (x1 + x2) / 2, textTop(c, top), text);
    else s.draw_text((x1 + x2) / 2, textTop(c, top), text);
}

// The text of a price cell; empty in a column without an object.
void priceCellText(const EditorCall& c, const ObjectRecord* object, ColumnFormat f, int row, char text[CELL_TEXT_SIZE]) {
    if (object) cellText(*c.s, object, priceIndex(c.set, object, row), f, text);
    else text[0] = 0;
}

void paintPriceCell(EditorCall& c, CellPen& pen, int row, int column, const ObjectRecord* object, ColumnFormat f,
                    bool clear) {
    const GridLayout& g = c.layout;
    int x = columnLeft(g, column - c.view->leftColumn);
    char text[CELL_TEXT_SIZE];
    priceCellText(c, object, f, row, text);
    drawCellBox(c, pen, x, x + g.columnWidth, rowTop(g, row - c.view->topRow), text, isCursorCell(c, row, column), clear);
}

void paintLabelCell(EditorCall& c, CellPen& pen, int row, bool clear) {
    const GridLayout& g = c.layout;
    const DateLabel* l = findLabel(cursorObject(c), rowDate(c, row));
    char text[LABEL_TEXT_SIZE + 1] = "";
    if (l) {
        size_t n = strnlen(l->text, LABEL_CELL_CHARS);  // as much as the column shows
        std::memcpy(text, l->text, n);
        text[n] = 0;
    }
    drawCellBox(c, pen, g.labelLeft, g.labelLeft + g.labelWidth, rowTop(g, row - c.view->topRow), text,
                isCursorCell(c, row, LABEL_COLUMN), clear);
}

// A whole column; false when it stopped for a key.
bool paintColumn(EditorCall& c, int column, bool yield, bool clear) {
    SetElement* e = elementAt(c.set, column);
    const ObjectRecord* o = e ? e->object : nullptr;
    ColumnFormat f = visibleFormat(c, o);
    CellPen pen;
    c.s->set_text_align(ALIGN_CENTRE);
    bool whole = true;
    for (int r = 0; r < c.layout.visibleRows && whole; r++) {
        if (stop(c, yield)) whole = false;
        else paintPriceCell(c, pen, c.view->topRow + r, column, o, f, clear);
    }
    c.s->set_text_align(ALIGN_LEFT);
    return whole;
}

// Visible columns first..first+count-1 of the grid (count at most ROW_CALL_COLUMNS) row by row,
// each row of cells with the lines beside them in one host call, so that the screen is written
// in one sweep; false when it stopped for a key. The cells fill their own background, and the
// `last` columns also the rest of the row to the client area's right (the vertical scroll bar
// is drawn over it when the grid is done).
constexpr int ROW_CALL_COLUMNS = 16;

bool paintGridColumns(EditorCall& c, bool yield, int first, int count, bool last) {
    const GridLayout& g = c.layout;
    const ObjectRecord* objects[ROW_CALL_COLUMNS];
    ColumnFormat formats[ROW_CALL_COLUMNS];
    for (int k = 0; k < count; k++) {
        SetElement* e = elementAt(c.set, c.view->leftColumn + first + k);
        objects[k] = e ? e->object : nullptr;
        formats[k] = visibleFormat(c, objects[k]);
    }
    TextCell cells[2 * ROW_CALL_COLUMNS + 2];
    char texts[ROW_CALL_COLUMNS][CELL_TEXT_SIZE];
    // A stretch of a row in one colour, without text: a line, or the background.
    auto plain = [](int x1, int x2, int ground) {
        return TextCell{int16_t(x1), int16_t(x2), int16_t(x1), uint8_t(ground), uint8_t(ground), ""};
    };
    for (int r = 0; r < g.visibleRows; r++) {
        if (stop(c, yield)) return false;
        const int row = c.view->topRow + r, top = rowTop(g, r);
        int n = 0;
        for (int k = 0; k < count; k++) {
            const int x1 = columnLeft(g, first + k), x2 = x1 + g.columnWidth;
            priceCellText(c, objects[k], formats[k], row, texts[k]);
            const bool cursor = isCursorCell(c, row, c.view->leftColumn + first + k);
            cells[n++] = plain(x1, x1, COLOR_LINES);
            cells[n++] = {int16_t(x1 + 1), int16_t(x2 - 1), int16_t((x1 + x2) / 2), cellInk(cursor), cellGround(cursor),
                          texts[k]};
        }
        const int right = columnLeft(g, first + count);
        cells[n++] = plain(right, right, COLOR_LINES);
        if (last && right < g.clientRight) cells[n++] = plain(right + 1, g.clientRight, COLOR_GRID_BACK);
        c.s->draw_text_row(top, top + g.rowHeight - 1, textTop(c, top), cells, n);
    }
    return true;
}

bool paintGrid(EditorCall& c, bool yield) {
    c.s->set_text_align(ALIGN_CENTRE);
    bool whole = true;
    for (int first = 0; first < c.layout.visibleColumns && whole; first += ROW_CALL_COLUMNS)
        whole = paintGridColumns(c, yield, first, std::min(ROW_CALL_COLUMNS, c.layout.visibleColumns - first),
                                 first + ROW_CALL_COLUMNS >= c.layout.visibleColumns);
    c.s->set_text_align(ALIGN_LEFT);
    return whole;
}

bool paintDates(EditorCall& c, bool yield) {
    const HostServices& s = *c.s;
    const GridLayout& g = c.layout;
    // Each date with its background in one pass, on a cleared area too: writing the cell
    // whole costs less than drawing the text over what is there. Without a toolbox the cell
    // takes in the one column the toolbox would start at.
    s.set_color(COLOR_DATES);
    s.set_fill_color(COLOR_GRID_BACK);
    const int left = g.toolboxRight == g.toolboxLeft ? g.toolboxLeft : g.dateLeft;
    for (int r = 0; r < g.visibleRows; r++) {
        if (stop(c, yield)) return false;
        int top = rowTop(g, r);
        char text[48];
        s.format_date(rowDate(c, c.view->topRow + r), &c.dateFormat, text);
        s.draw_text_cell(left, top, g.dateLeft + g.dateWidth - 1, top + g.rowHeight - 1,
                         g.dateLeft + c.hb->charWidth / 2, textTop(c, top), text);
    }
    return true;
}

bool paintLabels(EditorCall& c, bool yield, bool clear) {
    if (!(c.view->flags & EDITOR_SHOW_LABELS)) return true;
    CellPen pen;
    c.s->set_text_align(ALIGN_CENTRE);
    bool whole = true;
    for (int r = 0; r < c.layout.visibleRows && whole; r++) {
        if (stop(c, yield)) whole = false;
        else paintLabelCell(c, pen, c.view->topRow + r, clear);
    }
    c.s->set_text_align(ALIGN_LEFT);
    return whole;
}

void paintToolbox(EditorCall& c) {
    const HostServices& s = *c.s;
    const GridLayout& g = c.layout;
    if (g.toolboxRight == g.toolboxLeft) return;
    s.set_fill_color(COLOR_TOOLBOX);
    s.fill_rectangle(g.toolboxLeft, g.clientTop, g.toolboxRight, g.clientBottom);
    for (int i = 0; i < 2; i++) {
        int top = g.headingTop + i * (g.toolboxRight - g.toolboxLeft + 4);
        const void* image = c.hb->editorToolboxImages[i];
        if (image) {
            s.put_image(g.toolboxLeft + 2, top, image, 0);
            continue;
        }
        // Without the host's images: a framed box with a letter for the tool.
        s.set_color(COLOR_TEXT);
        s.draw_rectangle(g.toolboxLeft + 2, top, g.toolboxRight - 2, top + g.toolboxRight - g.toolboxLeft - 4);
        s.draw_text(g.toolboxLeft + 2 + c.hb->charWidth, top + 2, i == 0 ? "L" : "+");
    }
}

// With `gridFollows` the grid draws the lines between its columns row by row, and the headings
// only their part above the rows and below the last one.
void paintHeadings(EditorCall& c, bool clear, bool gridFollows) {
    const HostServices& s = *c.s;
    const GridLayout& g = c.layout;
    paintToolbox(c);
    if (!clear) {
        s.set_fill_color(COLOR_GRID_BACK);
        s.fill_rectangle(g.dateLeft, g.headingTop, g.clientRight, g.headingTop + g.rowHeight - 1);
    }
    s.set_text_align(ALIGN_CENTRE);
    if (g.labelWidth) {
        s.set_color(COLOR_TEXT);
        s.draw_text(g.labelLeft + g.labelWidth / 2, textTop(c, g.headingTop), TEXT_LABEL_HEADING);
    }
    for (int k = 0; k < g.visibleColumns; k++) {
        SetElement* e = elementAt(c.set, c.view->leftColumn + k);
        if (!e) break;
        s.set_color(e->object ? COLOR_TEXT : COLOR_NOT_LOADED);
        s.draw_text(columnLeft(g, k) + g.columnWidth / 2, textTop(c, g.headingTop), e->name);
    }
    s.set_text_align(ALIGN_LEFT);
    // The lines between the columns and under the headings.
    s.set_color(COLOR_LINES);
    int bottom = g.firstRowTop + g.visibleRows * g.rowHeight;
    s.draw_line(g.dateLeft, g.firstRowTop - 1, g.priceLeft + g.visibleColumns * g.columnWidth, g.firstRowTop - 1);
    if (g.labelWidth) s.draw_line(g.labelLeft, g.headingTop, g.labelLeft, bottom);
    for (int k = 0; k <= g.visibleColumns; k++) {
        int x = columnLeft(g, k);
        if (!gridFollows) {
            s.draw_line(x, g.headingTop, x, bottom);
            continue;
        }
        if (g.headingTop < g.firstRowTop) s.draw_line(x, g.headingTop, x, g.firstRowTop - 1);
        s.draw_line(x, bottom, x, bottom);
    }
}

// The entry line, whole (`parts` 0) or only the parts that a cursor movement changed; the
// rest of the line keeps what it shows.
void paintEntryLine(EditorCall& c, uint8_t parts, bool clear) {
    const HostServices& s = *c.s;
    const GridLayout& g = c.layout;
    int bottom = g.entryTop + g.rowHeight + 1;
    bool whole = parts == 0;
    s.set_fill_color(COLOR_GRID_BACK);
    if (whole && !clear) s.fill_rectangle(g.dateLeft, g.entryTop, g.clientRight, bottom);
    if (whole || (parts & ENTRY_PART_DATE)) {
        char date[48];
        s.format_date(rowDate(c, c.view->cursorRow), &c.dateFormat, date);
        s.set_color(COLOR_DATES);
        int x = g.dateLeft + c.hb->charWidth / 2;
        if (whole) s.draw_text(x, textTop(c, g.entryTop), date);
        else s.draw_text_cell(g.dateLeft, g.entryTop, g.nameLeft - 1, bottom, x, textTop(c, g.entryTop), date);
    }
    SetElement* e = c.view->cursorElement;
    const ObjectRecord* o = e ? e->object : nullptr;
    if (whole || (parts & ENTRY_PART_NAME)) {
        if (!whole) s.fill_rectangle(g.nameLeft, g.entryTop, g.valueFieldLeft - 1, bottom);
        if (e) {
            s.set_color(o ? COLOR_TEXT : COLOR_NOT_LOADED);
            s.draw_text(g.nameLeft, textTop(c, g.entryTop), e->name);
        }
    }
    if (!whole && !(parts & ENTRY_PART_VALUE)) return;
    char value[CELL_TEXT_SIZE] = "";
    int choice = CHOICE_NONE;
    if (labelColumnActive(c)) {
        if (const DateLabel* l = findLabel(o, rowDate(c, c.view->cursorRow))) std::strcpy(value, l->text);
    } else if (o) {
        int32_t i = priceIndex(c.set, o, c.view->cursorRow);
        valueFieldText(s, o, i, value);
        choice = choiceOfPrice(indexInside(o, i) ? o->prices[i] : PRICE_EMPTY, indexInside(o, i));
    }
    s.text_field(g.valueFieldLeft, g.entryTop, VALUE_FIELD_CHARS, value);
    s.set_field_area(g.valueFieldLeft, g.entryTop, VALUE_FIELD_CHARS);
    if (g.choiceLeft + 22 * c.hb->charWidth < g.clientRight && !labelColumnActive(c)) {
        s.text_field(g.choiceLeft, g.entryTop, VALUE_FIELD_CHARS - 1, choice < CHOICE_NONE ? CHOICE_ITEMS[choice] : "");
        s.draw_choice_button(g.choiceLeft + (VALUE_FIELD_CHARS - 1) * c.hb->charWidth + CHOICE_BUTTON_GAP, g.entryTop);
    }
}

// The client area in the grid's background but for what fills its own: the grid's rows from
// the dates to the right edge (the dates, the price cells with the lines between them and the
// rest of each row) and the toolbox.
void clearAroundGrid(EditorCall& c) {
    const HostServices& s = *c.s;
    const GridLayout& g = c.layout;
    s.set_fill_color(COLOR_GRID_BACK);
    if (g.visibleRows <= 0 || g.visibleColumns <= 0) {
        s.fill_rectangle(g.clientLeft, g.clientTop, g.clientRight, g.clientBottom);
        return;
    }
    int left = g.priceLeft;
    int top = g.firstRowTop, bottom = g.firstRowTop + g.visibleRows * g.rowHeight - 1;
    // fill_rectangle orders its corners, so an empty strip is left out here.
    auto strip = [&](int x1, int y1, int x2, int y2) {
        if (x1 <= x2 && y1 <= y2) s.fill_rectangle(x1, y1, x2, y2);
    };
    strip(g.clientLeft, g.clientTop, g.clientRight, top - 1);
    strip(g.labelLeft, top, left - 1, bottom);  // the label column, when shown
    strip(g.clientLeft, bottom + 1, g.clientRight, g.clientBottom);
}

}  // namespace

CursorState cursorState(const EditorCall& c) {
    const EditorView& v = *c.view;
    return {v.topRow, v.leftColumn, v.cursorRow, v.cursorColumn, v.flags};
}

ColumnFormat visibleFormat(const EditorCall& c, const ObjectRecord* object) {
    return columnFormat(*c.s, c.set, object, c.view->topRow, c.layout.visibleRows);
}

int columnOfElement(const EditorCall& c, const SetElement* element) {
    int i = 0;
    for (SetElement* e = c.set ? c.set->elements : nullptr; e; e = e->next, i++)
        if (e == element) return i;
    return -1;
}

void markAll(EditorCall& c) {
    markDirty(c, DIRTY_ALL);
    c.view->flags &= uint16_t(~DIRTY_COLUMN);
    c.view->repaintElement = nullptr;
    c.clearFirst = true;
}

void paintCell(EditorCall& c, int row, int column) { paintCells(c, row, row, column); }

void paintCells(EditorCall& c, int row1, int row2, int column) {
    const GridLayout& g = c.layout;
    auto visible = [&](int row) { return row >= c.view->topRow && row < c.view->topRow + g.visibleRows; };
    CellPen pen;
    if (column == LABEL_COLUMN) {
        if (!g.labelWidth) return;
        c.s->set_text_align(ALIGN_CENTRE);
        if (visible(row1)) paintLabelCell(c, pen, row1, false);
        if (row2 != row1 && visible(row2)) paintLabelCell(c, pen, row2, false);
        c.s->set_text_align(ALIGN_LEFT);
        return;
    }
    if (column < c.view->leftColumn || column >= c.view->leftColumn + g.visibleColumns) return;
    if (!visible(row1) && !visible(row2)) return;
    SetElement* e = elementAt(c.set, column);
    const ObjectRecord* o = e ? e->object : nullptr;
    // The column's common format is worked out once for both cells.
    ColumnFormat f = visibleFormat(c, o);
    c.s->set_text_align(ALIGN_CENTRE);
    if (visible(row1)) paintPriceCell(c, pen, row1, column, o, f, false);
    if (row2 != row1 && visible(row2)) paintPriceCell(c, pen, row2, column, o, f, false);
    c.s->set_text_align(ALIGN_LEFT);
}

void noteCursorMove(EditorCall& c, const CursorState& before) {
    const EditorView& v = *c.view;
    bool scrolled = before.topRow != v.topRow || before.leftColumn != v.leftColumn;
    bool sideChanged = ((before.flags ^ v.flags) & (EDITOR_LABEL_COLUMN_ACTIVE | EDITOR_SHOW_LABELS)) != 0;
    if (scrolled) {
        markDirty(c, DIRTY_GRID | DIRTY_DATES | DIRTY_LABELS | DIRTY_HEADINGS | DIRTY_ENTRY);
        return;
    }
    bool columnChanged = before.cursorColumn != v.cursorColumn;
    if (before.cursorRow == v.cursorRow && !columnChanged && !sideChanged) return;
    int oldColumn = (before.flags & EDITOR_LABEL_COLUMN_ACTIVE) ? LABEL_COLUMN : int(before.cursorColumn);
    int newColumn = labelColumnActive(c) ? LABEL_COLUMN : int(v.cursorColumn);
    if (!keyWaiting(c.hb)) {
        if (oldColumn == newColumn) {
            paintCells(c, before.cursorRow, v.cursorRow, newColumn);
        } else {
            paintCell(c, before.cursorRow, oldColumn);
            paintCell(c, v.cursorRow, newColumn);
        }
    } else {
        // Typing ahead: the cells follow with the next idle paint of the whole grid.
        markDirty(c, newColumn == LABEL_COLUMN || oldColumn == LABEL_COLUMN ? DIRTY_LABELS | DIRTY_GRID : DIRTY_GRID);
    }
    if (sideChanged && oldColumn != LABEL_COLUMN) paintCell(c, before.cursorRow, oldColumn);
    // Only what the move changed on the entry line: the date, the name, the value.
    uint8_t parts = ENTRY_PART_VALUE;
    if (before.cursorRow != v.cursorRow) parts |= ENTRY_PART_DATE;
    if (columnChanged) parts |= ENTRY_PART_NAME;
    if (sideChanged) {
        markDirty(c, DIRTY_ENTRY);
    } else if (!(v.flags & DIRTY_ENTRY)) {
        c.view->flags |= DIRTY_ENTRY;
        c.entryParts = parts;
    } else if (c.entryParts) {
        c.entryParts |= parts;
    }
    if (columnChanged) markDirty(c, DIRTY_LABELS);
}

void markColumn(EditorCall& c, SetElement* element) {
    if ((c.view->flags & DIRTY_COLUMN) && c.view->repaintElement != element) markDirty(c, DIRTY_GRID);
    c.view->repaintElement = element;
    markDirty(c, DIRTY_COLUMN);
}

void noteCellChange(EditorCall& c, SetElement* element, int row, ColumnFormat before) {
    int column = columnOfElement(c, element);
    ColumnFormat now = visibleFormat(c, element ? element->object : nullptr);
    if (now.width != before.width || now.decimals != before.decimals) {
        markColumn(c, element);
    } else {
        paintCell(c, row, column);
    }
    markDirty(c, DIRTY_ENTRY);
}

bool paintMarked(EditorCall& c, bool yield) {
    const HostServices& s = *c.s;
    const GridLayout& g = c.layout;
    EditorView& v = *c.view;
    s.begin_draw(g.clientLeft, g.clientTop, g.clientRight, g.clientBottom, 0);
    bool done = false;
    // After the clear every part is drawn on the background once, without a fill of its own.
    bool clear = c.clearFirst;
    do {
        if (c.clearFirst) {
            clearAroundGrid(c);
            c.clearFirst = false;
        }
        if (v.flags & DIRTY_HEADINGS) {
            paintHeadings(c, clear, (v.flags & DIRTY_GRID) != 0);
            v.flags &= uint16_t(~DIRTY_HEADINGS);
        }
        if (v.flags & DIRTY_ENTRY) {
            paintEntryLine(c, c.entryParts, clear);
            c.entryParts = 0;
            v.flags &= uint16_t(~DIRTY_ENTRY);
        }
        if (stop(c, yield)) break;
        if (v.flags & DIRTY_DATES) {
            if (!paintDates(c, yield)) break;
            v.flags &= uint16_t(~DIRTY_DATES);
        }
        if (v.flags & DIRTY_LABELS) {
            if (!paintLabels(c, yield, clear)) break;
            v.flags &= uint16_t(~DIRTY_LABELS);
        }
        if (v.flags & DIRTY_GRID) {
            if (!paintGrid(c, yield)) break;
            v.flags &= uint16_t(~(DIRTY_GRID | DIRTY_COLUMN));
            v.repaintElement = nullptr;
            paintScrollBars(c, true);
        }
        if (v.flags & DIRTY_COLUMN) {
            int column = columnOfElement(c, v.repaintElement);
            if (column >= 0 && !paintColumn(c, column, yield, false)) break;
            v.flags &= uint16_t(~DIRTY_COLUMN);
            v.repaintElement = nullptr;
        }
        done = true;
    } while (false);
    s.end_draw(0);
    return done;
}

void paintScrollBars(EditorCall& c, bool active) {
    const HostServices& s = *c.s;
    const GridLayout& g = c.layout;
    const WindowRect& r = c.window->rect;
    int bw = c.hb->rightBandWidth, bh = c.hb->bottomBandHeight;
    int flag = active ? 0 : 2;
    if (g.visibleRows > 3)
        s.draw_scroll_bar(r.right - bw, g.firstRowTop, r.bottom - bh, c.set->rowCount, g.visibleRows, c.view->topRow,
                          flag | 1);
    s.draw_scroll_bar(g.priceLeft, r.bottom - bh, r.right - bw, c.set->elementCount, std::max(1, g.visibleColumns),
                      c.view->leftColumn, flag);
}

void paintNoData(EditorCall& c) {
    const HostServices& s = *c.s;
    const GridLayout& g = c.layout;
    // Memory is short only when the single-object set of a loaded object could not be built;
    // an object that holds no days in memory has its set and shows no data, as an empty set.
    const char* text = TEXT_DATA_NOT_IN_MEMORY;
    if (!c.set && c.window->name[0] != '<' && s.find_object(c.window->name)) text = TEXT_NO_MEMORY_TO_DISPLAY;
    s.begin_draw(g.clientLeft, g.clientTop, g.clientRight, g.clientBottom, 0);
    s.set_fill_color(COLOR_GRID_BACK);
    s.fill_rectangle(g.clientLeft, g.clientTop, g.clientRight, g.clientBottom);
    s.set_color(COLOR_TEXT);
    s.set_text_align(ALIGN_CENTRE);
    s.draw_text((g.clientLeft + g.clientRight) / 2, (g.clientTop + g.clientBottom - c.hb->charHeight) / 2, text);
    s.set_text_align(ALIGN_LEFT);
    s.end_draw(0);
}
