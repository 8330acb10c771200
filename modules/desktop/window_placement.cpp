#include "desktop/window_placement.h"

#include "module/config_record.h"

namespace {

constexpr unsigned ARRANGE_TOP_LEFT = 0;
constexpr unsigned ARRANGE_TOP_RIGHT = 1;
constexpr unsigned ARRANGE_BOTTOM_LEFT = 2;
constexpr unsigned ARRANGE_LEAVE = 3;
constexpr unsigned TRASH_BOTTOM_LEFT = 2;

// The height of a window's title line: the character height and a margin of 4 pixels, as
// the host draws it.
int titleHeight(const HostBlock* hb) { return hb->charHeight + 4; }

int desktopTop(const HostBlock* hb) { return hb->menuBarHeight; }

bool overlaps(const WindowRect& a, const WindowRect& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

bool isIcon(const WindowRecord* w) { return (w->state & (WINDOW_MINIMISED | WINDOW_PLAIN_ICON)) != 0; }

// Walks the icon cells of an arrange setting in their order.
struct IconGrid {
    const HostBlock* hb;
    unsigned setting;
    int x, y;
    bool exhausted;
};

int stepX(const HostBlock* hb) { return iconCellWidth(hb) + hb->iconColumnSpacing; }
int stepY(const HostBlock* hb) { return iconCellHeight(hb) + hb->iconRowSpacing; }
int firstColumnX(const HostBlock* hb) { return hb->iconColumnSpacing; }
int lastColumnX(const HostBlock* hb) { return hb->screenMaxX + 1 - hb->iconColumnSpacing - iconCellWidth(hb); }
int firstRowY(const HostBlock* hb) { return desktopTop(hb) + hb->iconRowSpacing; }
int lastRowY(const HostBlock* hb) { return hb->desktopBottom + 1 - hb->iconRowSpacing - iconCellHeight(hb); }

IconGrid gridStart(const HostBlock* hb, unsigned setting) {
    IconGrid g{hb, setting, firstColumnX(hb), firstRowY(hb), false};
    if (setting == ARRANGE_TOP_RIGHT) g.x = lastColumnX(hb);
    if (setting == ARRANGE_BOTTOM_LEFT) g.y = lastRowY(hb);
    g.exhausted = g.x < 0 || g.y < desktopTop(hb) || g.x > lastColumnX(hb) || g.y > lastRowY(hb);
    return g;
}

void gridAdvance(IconGrid* g) {
    const HostBlock* hb = g->hb;
    if (g->setting == ARRANGE_BOTTOM_LEFT) {
        g->x += stepX(hb);
        if (g->x > lastColumnX(hb)) {  // the row is full: the next one upwards
            g->x = firstColumnX(hb);
            g->y -= stepY(hb);
            if (g->y < firstRowY(hb)) g->exhausted = true;
        }
        return;
    }
    g->y += stepY(hb);
    if (g->y > lastRowY(hb)) {  // the column is full: the next one to the right or left
        g->y = firstRowY(hb);
        g->x += g->setting == ARRANGE_TOP_RIGHT ? -stepX(hb) : stepX(hb);
        if (g->x < firstColumnX(hb) || g->x > lastColumnX(hb)) g->exhausted = true;
    }
}

// The next cell of the grid that does not overlap `avoid` (null: none); the grid starts
// again when it runs out, so that icons pile up rather than leave the screen.
WindowRect takeCell(IconGrid* g, const WindowRecord* avoid) {
    for (int attempt = 0; attempt < 2; attempt++) {
        while (!g->exhausted) {
            WindowRect cell = iconCellAt(g->hb, g->x, g->y);
            gridAdvance(g);
            if (!avoid || !overlaps(cell, avoid->rect)) return cell;
        }
        *g = gridStart(g->hb, g->setting);
    }
    return iconCellAt(g->hb, firstColumnX(g->hb), firstRowY(g->hb));
}

}  // namespace

MinimumSize minimumSize(const HostBlock* hb, uint8_t kind) {
    int w = hb->charWidth, h = hb->charHeight, s = hb->lineSpacing;
    switch (kind) {
    case WINDOW_EDITOR: return {uint16_t(12 * h), uint16_t(48 * w)};
    case WINDOW_GRAPH: return {150, uint16_t(40 * w + 50)};
    case WINDOW_HELP:
    case WINDOW_LOG: return {uint16_t(6 * h + s + titleHeight(hb) + 18), uint16_t(20 * w + 2)};
    case WINDOW_TELETEXT: return {uint16_t(26 * h + 3 * s + 18), uint16_t(40 * w + 2)};
    case WINDOW_PORTFOLIO: return {uint16_t(18 * h), uint16_t(68 * w + hb->rightBandWidth - 3)};
    default: return {0, 0};
    }
}

WindowRect normalPlacement(const HostBlock* hb, uint8_t kind) {
    int w = hb->charWidth, h = hb->charHeight;
    int screenWidth = hb->screenMaxX + 1, screenHeight = hb->screenMaxY + 1;
    WindowRect r;
    r.left = int16_t(w);
    r.right = int16_t(screenWidth - w);
    r.top = int16_t(desktopTop(hb) + h);
    r.bottom = int16_t(hb->desktopBottom - stepY(hb) - 3 * h);
    if (kind == WINDOW_TELETEXT) {
        MinimumSize m = minimumSize(hb, kind);
        r.left = int16_t((screenWidth - m.width) / 2);
        r.top = int16_t((screenHeight - m.height) / 2);
        r.right = int16_t(r.left + m.width - 1);
        r.bottom = int16_t(r.top + m.height - 1);
    } else if (kind == WINDOW_LOG) {
        r.top = int16_t(r.bottom - 15 * h);
    }
    return r;
}

int iconCellWidth(const HostBlock* hb) { return hb->iconWidth; }

int iconCellHeight(const HostBlock* hb) { return hb->iconHeight + hb->charHeight + hb->lineSpacing; }

WindowRect iconCellAt(const HostBlock* hb, int left, int top) {
    return {int16_t(left), int16_t(top), int16_t(left + iconCellWidth(hb) - 1), int16_t(top + iconCellHeight(hb) - 1)};
}

WindowRect nextIconPlace(const HostBlock* hb) {
    unsigned setting = configArrangeIcons(hb->config);
    if (setting == ARRANGE_LEAVE) setting = ARRANGE_TOP_LEFT;
    for (IconGrid g = gridStart(hb, setting); !g.exhausted; gridAdvance(&g)) {
        WindowRect cell = iconCellAt(hb, g.x, g.y);
        bool taken = false;
        // An open window keeps the place of its icon, so that minimising does not pile icons up.
        for (const WindowRecord* w = hb->frontWindow; w && !taken; w = w->next)
            taken = overlaps(cell, isIcon(w) ? w->rect : w->iconRect);
        if (!taken) return cell;
    }
    return iconCellAt(hb, firstColumnX(hb), firstRowY(hb));
}

WindowRecord* findTrashcan(const HostBlock* hb) {
    for (WindowRecord* w = hb->frontWindow; w; w = w->next)
        if (w->state & WINDOW_PLAIN_ICON) return w;
    return nullptr;
}

void arrangeIcons(HostBlock* hb) {
    WindowRecord* trash = findTrashcan(hb);
    if (trash) {
        hb->services.window_to_back(trash);
        int x = configTrashPosition(hb->config) == TRASH_BOTTOM_LEFT ? firstColumnX(hb) : lastColumnX(hb);
        trash->iconRect = iconCellAt(hb, x, lastRowY(hb));
        trash->rect = trash->iconRect;
    }
    unsigned setting = configArrangeIcons(hb->config);
    if (setting == ARRANGE_LEAVE) return;
    IconGrid grid = gridStart(hb, setting);
    for (WindowRecord* w = hb->frontWindow; w; w = w->next) {
        if (w == trash) continue;
        w->iconRect = takeCell(&grid, trash);
        if (isIcon(w)) w->rect = w->iconRect;
    }
}
