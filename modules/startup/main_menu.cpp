#include "startup/main_menu.h"

#include <cstring>

#include "module/command_codes.h"
#include "module/key_codes.h"
#include "module/menu_texts.h"

namespace {

// The short-cut keys of the menu.
constexpr uint16_t KEY_ALT_N = altKey('N'), KEY_CTRL_F12 = keyCtrlF(12), KEY_SHIFT_F12 = keyShiftF(12),
                   KEY_F12 = keyF(12), KEY_F11 = keyF(11), KEY_ALT_F4 = keyAltF(4), KEY_ALT_O = altKey('O'),
                   KEY_ALT_S = altKey('S'), KEY_ALT_P = altKey('P'), KEY_F9 = keyF(9), KEY_ALT_T = altKey('T'),
                   KEY_ALT_A = altKey('A'), KEY_ALT_C = altKey('C'), KEY_CTRL_F10 = keyCtrlF(10),
                   KEY_CTRL_F6 = keyCtrlF(6), KEY_CTRL_F4 = keyCtrlF(4), KEY_F5 = keyF(5);

// The state of the "RTPP enabled" item comes from the host state word when the menu is built.
constexpr uint8_t STATE_FROM_TELETEXT = 0xFF;

struct ItemDef {
    const char* text;
    const char* shortcut;
    uint16_t key;
    uint8_t command;
    uint8_t state;
    bool opensSubMenu;
};

constexpr ItemDef SEPARATOR = {"", "", 0, CMD_NONE, MENU_ITEM_SEPARATOR, false};

constexpr ItemDef FILE_ITEMS[] = {
    {"New...", "Alt+N", KEY_ALT_N, CMD_NEW, MENU_ITEM_SELECTABLE, false},
    {"Open...", "Ctrl+F12", KEY_CTRL_F12, CMD_OPEN, MENU_ITEM_SELECTABLE, false},
    {"Save", "Shift+F12", KEY_SHIFT_F12, CMD_SAVE, MENU_ITEM_UNAVAILABLE, false},
    {"Save all", "F12", KEY_F12, CMD_SAVE_ALL, MENU_ITEM_UNAVAILABLE, false},
    SEPARATOR,
    {"Import...", "", 0, CMD_IMPORT, MENU_ITEM_SELECTABLE, false},
    {"Export...", "", 0, CMD_EXPORT, MENU_ITEM_UNAVAILABLE, false},
    SEPARATOR,
    {"Print", "F11", KEY_F11, CMD_PRINT, MENU_ITEM_UNAVAILABLE, false},
    {"Printer setup...", "", 0, CMD_PRINTER_SETUP, MENU_ITEM_SELECTABLE, false},
    SEPARATOR,
    {"Exit...", "Alt+F4", KEY_ALT_F4, CMD_EXIT, MENU_ITEM_SELECTABLE, false},
};

constexpr ItemDef EDIT_ITEMS[] = {
    {"Delete", "Del", KEY_DEL, CMD_DELETE, MENU_ITEM_UNAVAILABLE, false},
};

constexpr ItemDef SETTINGS_ITEMS[] = {
    {"Objects...", "Alt+O", KEY_ALT_O, CMD_OBJECT_PROPERTIES, MENU_ITEM_UNAVAILABLE, false},
    {"Sets...", "Alt+S", KEY_ALT_S, CMD_SETS, MENU_ITEM_UNAVAILABLE, false},
    SEPARATOR,
    {"Teletext pages", "", 0, CMD_NONE, MENU_ITEM_SELECTABLE, true},
    SEPARATOR,
    {"RTPP enabled", "", 0, CMD_RTPP_ENABLED, STATE_FROM_TELETEXT, false},
};

constexpr ItemDef TELETEXT_PAGES_ITEMS[] = {
    {"Settings...", "Alt+P", KEY_ALT_P, CMD_TELETEXT_PAGES, MENU_ITEM_SELECTABLE, false},
    SEPARATOR,
    {"On/off/sorting...", "", 0, CMD_TELETEXT_PAGE_LIST, MENU_ITEM_SELECTABLE, false},
};

constexpr ItemDef OPTIONS_ITEMS[] = {
    {"Date & time format...", "", 0, CMD_DATE_TIME_FORMAT, MENU_ITEM_SELECTABLE, false},
    {"Environment...", "", 0, CMD_ENVIRONMENT, MENU_ITEM_SELECTABLE, false},
    {"Screen saver...", "", 0, CMD_SCREEN_SAVER, MENU_ITEM_SELECTABLE, false},
    {"Mouse...", "", 0, CMD_MOUSE, MENU_ITEM_SELECTABLE, false},
    {"Desktop...", "", 0, CMD_DESKTOP_OPTIONS, MENU_ITEM_SELECTABLE, false},
    {"Directories...", "", 0, CMD_DIRECTORIES, MENU_ITEM_SELECTABLE, false},
    {"Teletext...", "", 0, CMD_TELETEXT_HARDWARE, MENU_ITEM_SELECTABLE, false},
    {"RTPP log...", "", 0, CMD_LOG_OPTIONS, MENU_ITEM_SELECTABLE, false},
    SEPARATOR,
    {"Save", "", 0, CMD_SAVE_OPTIONS, MENU_ITEM_SELECTABLE, false},
};

constexpr ItemDef WINDOW_ITEMS[] = {
    {"Open...", "F9", KEY_F9, CMD_WINDOW_OPEN, MENU_ITEM_SELECTABLE, false},
    SEPARATOR,
    {TEXT_NO_TOOLBOX, "Alt+T", KEY_ALT_T, CMD_TOOLBOX, MENU_ITEM_UNAVAILABLE, false},
    SEPARATOR,
    {"Arrange icons", "Alt+A", KEY_ALT_A, CMD_ARRANGE_ICONS, MENU_ITEM_SELECTABLE, false},
    {"Close all", "Alt+C", KEY_ALT_C, CMD_CLOSE_ALL, MENU_ITEM_UNAVAILABLE, false},
    {"Cleanup desktop...", "", 0, CMD_CLEANUP_DESKTOP, MENU_ITEM_UNAVAILABLE, false},
    SEPARATOR,
    {"Zoom", "Ctrl+F10", KEY_CTRL_F10, CMD_ZOOM, MENU_ITEM_UNAVAILABLE, false},
    {"Next", "Ctrl+F6", KEY_CTRL_F6, CMD_NEXT_WINDOW, MENU_ITEM_UNAVAILABLE, false},
    {"Close", "Ctrl+F4", KEY_CTRL_F4, CMD_CLOSE, MENU_ITEM_UNAVAILABLE, false},
    SEPARATOR,
    {"Refresh", "F5", KEY_F5, CMD_REFRESH, MENU_ITEM_SELECTABLE, false},
};

constexpr ItemDef HELP_ITEMS[] = {
    {"Help...", "F1", KEY_F1, CMD_HELP, MENU_ITEM_SELECTABLE, false},
    SEPARATOR,
    {"About...", "", 0, CMD_ABOUT, MENU_ITEM_SELECTABLE, false},
};

template <size_t N>
constexpr uint8_t countOf(const ItemDef (&)[N]) {
    return uint8_t(N);
}

// A head's place on the menu bar in character widths: from the left edge, or before the
// right edge of the screen.
struct HeadDef {
    const char* title;
    uint8_t width;  // pull-down width in characters
    bool fromRight;
    int16_t left, right;
    const ItemDef* items;
    uint8_t itemCount;
};

constexpr HeadDef HEADS[MAIN_MENU_HEAD_COUNT] = {
    {" File", 19, false, 0, 7, FILE_ITEMS, countOf(FILE_ITEMS)},
    {" Edit", 23, false, 7, 13, EDIT_ITEMS, countOf(EDIT_ITEMS)},
    {" Settings", 20, false, 13, 23, SETTINGS_ITEMS, countOf(SETTINGS_ITEMS)},
    {" Options", 24, false, 23, 32, OPTIONS_ITEMS, countOf(OPTIONS_ITEMS)},
    {" Window", 22, true, 16, 8, WINDOW_ITEMS, countOf(WINDOW_ITEMS)},
    {" Help", 15, true, 8, 2, HELP_ITEMS, countOf(HELP_ITEMS)},
};

constexpr int ITEM_TOTAL = countOf(FILE_ITEMS) + countOf(EDIT_ITEMS) + countOf(SETTINGS_ITEMS) +
                           countOf(OPTIONS_ITEMS) + countOf(WINDOW_ITEMS) + countOf(HELP_ITEMS);

// The records of the menu: they live as long as the resident module.
MenuHead heads[MAIN_MENU_HEAD_COUNT];
MenuItem items[ITEM_TOTAL];
MenuItem teletextPagesItems[countOf(TELETEXT_PAGES_ITEMS)];

void copyText(char* field, size_t size, const char* text) {
    std::memset(field, 0, size);
    size_t n = std::strlen(text);
    std::memcpy(field, text, n < size ? n : size - 1);
}

void fillItem(MenuItem* item, const ItemDef& def, uint8_t teletextState) {
    *item = MenuItem{};
    copyText(item->text, sizeof item->text, def.text);
    copyText(item->shortcut, sizeof item->shortcut, def.shortcut);
    item->command = def.command;
    item->key = def.key;
    item->state = def.state == STATE_FROM_TELETEXT ? teletextState : def.state;
    if (def.opensSubMenu) {
        for (int i = 0; i < countOf(TELETEXT_PAGES_ITEMS); i++)
            fillItem(&teletextPagesItems[i], TELETEXT_PAGES_ITEMS[i], teletextState);
        item->subItems = teletextPagesItems;
        item->subCount = countOf(TELETEXT_PAGES_ITEMS);
    }
}

}  // namespace

MenuHead* buildMainMenu(HostBlock* hb) {
    int cw = hb->charWidth;
    int screenWidth = hb->screenMaxX + 1;
    uint8_t teletextState =
        (hb->stateWord & STATE_TELETEXT_AVAILABLE) ? MENU_ITEM_SELECTABLE : MENU_ITEM_UNAVAILABLE;
    int next = 0;
    for (int h = 0; h < MAIN_MENU_HEAD_COUNT; h++) {
        const HeadDef& def = HEADS[h];
        MenuHead& head = heads[h];
        head = MenuHead{};
        copyText(head.title, sizeof head.title, def.title);
        head.width = def.width;
        head.left = int16_t(def.fromRight ? screenWidth - def.left * cw : def.left * cw);
        head.right = int16_t(def.fromRight ? screenWidth - def.right * cw : def.right * cw);
        head.itemCount = def.itemCount;
        head.items = &items[next];
        for (int i = 0; i < def.itemCount; i++) fillItem(&items[next + i], def.items[i], teletextState);
        next += def.itemCount;
        head.next = h + 1 < MAIN_MENU_HEAD_COUNT ? &heads[h + 1] : nullptr;
    }
    hb->mainMenu = heads;
    return heads;
}
