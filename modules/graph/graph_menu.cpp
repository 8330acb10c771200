#include "graph/graph_menu.h"

#include <cstring>

#include "graph/graph_texts.h"
#include "module/command_codes.h"
#include "module/key_codes.h"

namespace {

constexpr uint8_t MENU_WIDTH = 26;  // the host sizes the sub-menus from their items
constexpr int HEAD_LEFT_CHARS = 32, HEAD_RIGHT_CHARS = 39;

struct ItemDef {
    const char* text;
    uint8_t command;
    const char* shortcut;
    uint16_t key;
    uint8_t state;
};
constexpr ItemDef SEPARATOR = {"", 0, "", 0, MENU_ITEM_SEPARATOR};
constexpr uint8_t ON = MENU_ITEM_SELECTABLE, OFF = MENU_ITEM_UNAVAILABLE;

constexpr ItemDef TIME_ITEMS[] = {
    {TEXT_JUSTIFY, CMD_JUSTIFY, "Ctrl+J", uint16_t(ctrlKey('J')), ON},
    SEPARATOR,
    {TEXT_LAST_WEEK, CMD_LAST_WEEK, "Ctrl+W", uint16_t(ctrlKey('W')), ON},
    {TEXT_LAST_MONTH, CMD_LAST_MONTH, "Ctrl+N", uint16_t(ctrlKey('N')), ON},
    {TEXT_LAST_QUARTER, CMD_LAST_QUARTER, "Ctrl+K", uint16_t(ctrlKey('K')), ON},
    {TEXT_LAST_HALF_YEAR, CMD_LAST_HALF_YEAR, "Ctrl+A", uint16_t(ctrlKey('A')), ON},
    {TEXT_LAST_YEAR, CMD_LAST_YEAR, "Ctrl+Y", uint16_t(ctrlKey('Y')), ON},
    SEPARATOR,
    {TEXT_TIME_SETTINGS, CMD_TIME_AXIS, "Ctrl+T", uint16_t(ctrlKey('T')), ON},
};
constexpr ItemDef ZOOM_ITEMS[] = {
    {TEXT_ZOOM_IN, CMD_ZOOM_IN, "+", '+', OFF},
    {TEXT_ZOOM_OUT, CMD_ZOOM_OUT, "-", '-', OFF},
    SEPARATOR,
    {TEXT_CANCEL_ZOOM, CMD_CANCEL_ZOOM, "ESC", KEY_ESC, OFF},
};
// The two sub-menu items carry no command; their sub-menus are attached when built.
constexpr ItemDef ITEMS[] = {
    {TEXT_LINES, CMD_LINES, "Ctrl+L", uint16_t(ctrlKey('L')), ON},
    {TEXT_LINE_FORMAT, CMD_LINE_FORMAT, "Ctrl+F", uint16_t(ctrlKey('F')), ON},
    {TEXT_SHOW_LEGEND_ITEM, CMD_LEGEND, "Ctrl+D", uint16_t(ctrlKey('D')), ON},
    SEPARATOR,
    {TEXT_GRIDLINES, CMD_GRIDLINES, "Ctrl+G", uint16_t(ctrlKey('G')), ON},
    {TEXT_TOGGLE_PLOTMARKS, CMD_PLOT_MARKS, "Ctrl+P", uint16_t(ctrlKey('P')), ON},
    SEPARATOR,
    {TEXT_VALUE_AXIS, CMD_VALUE_AXIS, "Ctrl+V", uint16_t(ctrlKey('V')), ON},
    {TEXT_TIME_AXIS, CMD_NONE, "", 0, ON},
    {TEXT_ZOOM, CMD_NONE, "", 0, ON},
    SEPARATOR,
    {TEXT_MOMENTUM, CMD_MOMENTUM, "Ctrl+O", uint16_t(ctrlKey('O')), ON},
};
constexpr int ITEM_COUNT = int(sizeof ITEMS / sizeof ITEMS[0]);
constexpr int TIME_COUNT = int(sizeof TIME_ITEMS / sizeof TIME_ITEMS[0]);
constexpr int ZOOM_COUNT = int(sizeof ZOOM_ITEMS / sizeof ZOOM_ITEMS[0]);
constexpr int TIME_ITEM = 8, ZOOM_ITEM = 9;
static_assert(ITEM_COUNT == 12 && TIME_COUNT == 9 && ZOOM_COUNT == 4);

MenuItem items[ITEM_COUNT];
MenuItem timeItems[TIME_COUNT];
MenuItem zoomItems[ZOOM_COUNT];
MenuHead head;

void fill(MenuItem* out, const ItemDef* defs, int count) {
    for (int i = 0; i < count; i++) {
        MenuItem& it = out[i];
        it = MenuItem{};
        std::strncpy(it.text, defs[i].text, MENU_ITEM_TEXT_SIZE - 1);
        std::strncpy(it.shortcut, defs[i].shortcut, MENU_SHORTCUT_TEXT_SIZE - 1);
        it.command = defs[i].command;
        it.key = defs[i].key;
        it.state = defs[i].state;
    }
}

}  // namespace

void buildGraphMenu(const HostBlock* hb) {
    fill(items, ITEMS, ITEM_COUNT);
    fill(timeItems, TIME_ITEMS, TIME_COUNT);
    fill(zoomItems, ZOOM_ITEMS, ZOOM_COUNT);
    items[TIME_ITEM].subItems = timeItems;
    items[TIME_ITEM].subCount = TIME_COUNT;
    items[ZOOM_ITEM].subItems = zoomItems;
    items[ZOOM_ITEM].subCount = ZOOM_COUNT;
    head = MenuHead{};
    std::strcpy(head.title, TEXT_MENU_HEAD);
    head.width = MENU_WIDTH;
    head.left = int16_t(HEAD_LEFT_CHARS * hb->charWidth);
    head.right = int16_t(HEAD_RIGHT_CHARS * hb->charWidth);
    head.itemCount = ITEM_COUNT;
    head.items = items;
    head.next = nullptr;
}

MenuHead* graphMenu(void) { return &head; }

void setLegendItemText(GraphCall& c) {
    bool shown = c.object && (c.object->info.displayFlags & GRAPH_LEGEND);
    c.s->set_menu_item(CMD_LEGEND, MENU_ITEM_SELECTABLE, shown ? TEXT_HIDE_LEGEND : TEXT_SHOW_LEGEND);
}

void installGraphMenu(GraphCall& c) {
    const HostServices& s = *c.s;
    s.set_window_menu(&head);
    bool marks = bothMarks(*c.view);
    s.set_menu_item(CMD_ZOOM_IN, marks ? ON : OFF, "");
    s.set_menu_item(CMD_CANCEL_ZOOM, marks ? ON : OFF, "");
    s.set_menu_item(CMD_ZOOM_OUT, c.object && viewDiffers(c) ? ON : OFF, "");
    setLegendItemText(c);
    s.set_menu_item(CMD_TOOLBOX, ON, c.window->toolbox ? TEXT_HIDE_TOOLBOX : TEXT_SHOW_TOOLBOX);
    s.set_menu_item(CMD_SAVE, ON, "");
}

void removeGraphMenu(GraphCall& c) {
    const HostServices& s = *c.s;
    s.set_menu_item(CMD_ZOOM_IN, OFF, "");
    s.set_menu_item(CMD_CANCEL_ZOOM, OFF, "");
    s.set_menu_item(CMD_TOOLBOX, OFF, TEXT_NO_TOOLBOX);
    s.set_menu_item(CMD_SAVE, OFF, "");
    s.set_window_menu(nullptr);
}
