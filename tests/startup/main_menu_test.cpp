// The main menu: heads, items, short-cut texts and keys, command codes, states, widths and
// places on the menu bar.
#include <cstring>

#include "module/command_codes.h"
#include "module/menu_texts.h"
#include "startup/main_menu.h"
#include "startup/startup_host.h"

namespace {

struct ItemRow {
    const char* text;  // "-" for a separator
    const char* shortcut;
    uint16_t key;
    uint8_t command;
    int state;  // -1: follows the teletext-available bit
};

struct HeadRow {
    const char* title;
    int width;
    std::vector<ItemRow> items;
};

const std::vector<HeadRow>& expectedMenu() {
    static const std::vector<HeadRow> menu = {
        {" File", 19,
         {{"New...", "Alt+N", 305, 36, 0},
          {"Open...", "Ctrl+F12", 394, 50, 0},
          {"Save", "Shift+F12", 392, 65, 1},
          {"Save all", "F12", 390, 62, 1},
          {"-", "", 0, 0, 4},
          {"Import...", "", 0, 33, 0},
          {"Export...", "", 0, 19, 1},
          {"-", "", 0, 0, 4},
          {"Print", "F11", 389, 56, 1},
          {"Printer setup...", "", 0, 57, 0},
          {"-", "", 0, 0, 4},
          {"Exit...", "Alt+F4", 363, 18, 0}}},
        {" Edit", 23, {{"Delete", "Del", 339, 11, 1}}},
        {" Settings", 20,
         {{"Objects...", "Alt+O", 280, 49, 1},
          {"Sets...", "Alt+S", 287, 66, 1},
          {"-", "", 0, 0, 4},
          {"Teletext pages", "", 0, 0, 0},
          {"-", "", 0, 0, 4},
          {"RTPP enabled", "", 0, 79, -1}}},
        {" Options", 24,
         {{"Date & time format...", "", 0, 14, 0},
          {"Environment...", "", 0, 17, 0},
          {"Screen saver...", "", 0, 21, 0},
          {"Mouse...", "", 0, 35, 0},
          {"Desktop...", "", 0, 15, 0},
          {"Directories...", "", 0, 16, 0},
          {"Teletext...", "", 0, 69, 0},
          {"RTPP log...", "", 0, 61, 0},
          {"-", "", 0, 0, 4},
          {"Save", "", 0, 63, 0}}},
        {" Window", 22,
         {{"Open...", "F9", 323, 51, 0},
          {"-", "", 0, 0, 4},
          {"No toolbox", "Alt+T", 276, 81, 1},
          {"-", "", 0, 0, 4},
          {"Arrange icons", "Alt+A", 286, 3, 0},
          {"Close all", "Alt+C", 302, 12, 1},
          {"Cleanup desktop...", "", 0, 6, 1},
          {"-", "", 0, 0, 4},
          {"Zoom", "Ctrl+F10", 359, 82, 1},
          {"Next", "Ctrl+F6", 355, 37, 1},
          {"Close", "Ctrl+F4", 353, 13, 1},
          {"-", "", 0, 0, 4},
          {"Refresh", "F5", 319, 5, 0}}},
        {" Help", 15, {{"Help...", "F1", 315, 32, 0}, {"-", "", 0, 0, 4}, {"About...", "", 0, 2, 0}}},
    };
    return menu;
}

const std::vector<ItemRow> TELETEXT_PAGES = {
    {"Settings...", "Alt+P", 281, 70, 0},
    {"-", "", 0, 0, 4},
    {"On/off/sorting...", "", 0, 71, 0},
};

void expectItem(const MenuItem& got, const ItemRow& want, int teletextState) {
    bool separator = std::strcmp(want.text, "-") == 0;
    EXPECT_STREQ(got.text, separator ? "" : want.text);
    EXPECT_STREQ(got.shortcut, want.shortcut);
    EXPECT_EQ(got.key, want.key);
    EXPECT_EQ(got.command, want.command);
    EXPECT_EQ(got.state, want.state < 0 ? teletextState : want.state);
}

class MainMenu : public StartupHostTest {};

TEST_F(MainMenu, HeadsAndItemsAreThoseOfTheTable) {
    for (bool teletext : {false, true}) {
        SCOPED_TRACE(teletext ? "teletext available" : "no teletext");
        hb->stateWord = teletext ? STATE_TELETEXT_AVAILABLE : 0;
        MenuHead* menu = buildMainMenu(hb);
        ASSERT_EQ(hb->mainMenu, menu);
        int rtppState = teletext ? 0 : 1;
        const MenuHead* head = menu;
        for (const HeadRow& want : expectedMenu()) {
            ASSERT_NE(head, nullptr);
            SCOPED_TRACE(want.title);
            EXPECT_STREQ(head->title, want.title);
            EXPECT_EQ(head->width, want.width);
            ASSERT_EQ(head->itemCount, want.items.size());
            for (size_t i = 0; i < want.items.size(); i++) {
                SCOPED_TRACE(i);
                expectItem(head->items[i], want.items[i], rtppState);
                bool sub = std::strcmp(want.items[i].text, "Teletext pages") == 0;
                if (!sub) {
                    EXPECT_EQ(head->items[i].subItems, nullptr);
                    EXPECT_EQ(head->items[i].subCount, 0);
                    continue;
                }
                ASSERT_NE(head->items[i].subItems, nullptr);
                ASSERT_EQ(head->items[i].subCount, TELETEXT_PAGES.size());
                for (size_t j = 0; j < TELETEXT_PAGES.size(); j++)
                    expectItem(head->items[i].subItems[j], TELETEXT_PAGES[j], rtppState);
            }
            head = head->next;
        }
        EXPECT_EQ(head, nullptr) << "six heads and no more";
    }
}

// A window gives the toolbox item back with the shared text when it leaves; the main menu
// starts with the same one, so the item reads alike before the first window and after the last.
TEST_F(MainMenu, TheToolboxItemStartsWithTheSharedTextWindowsGiveBack) {
    const MenuItem* toolbox = nullptr;
    for (const MenuHead* h = buildMainMenu(hb); h; h = h->next)
        for (int i = 0; i < h->itemCount; i++)
            if (h->items[i].command == CMD_TOOLBOX) toolbox = &h->items[i];
    ASSERT_NE(toolbox, nullptr);
    EXPECT_STREQ(toolbox->text, TEXT_NO_TOOLBOX);
    EXPECT_EQ(toolbox->state, MENU_ITEM_UNAVAILABLE);
}

struct BarCase {
    int maxX;
    int charWidth;
};

TEST_F(MainMenu, HeadsSitOnTheMenuBarInCharacterWidths) {
    for (BarCase c : {BarCase{639, 8}, BarCase{799, 8}, BarCase{1023, 9}}) {
        SCOPED_TRACE(c.maxX);
        hb->screenMaxX = uint16_t(c.maxX);
        hb->charWidth = uint8_t(c.charWidth);
        const MenuHead* h = buildMainMenu(hb);
        int w = c.charWidth, right = c.maxX + 1;
        const int want[6][2] = {{0, 7 * w},        {7 * w, 13 * w},         {13 * w, 23 * w},
                                {23 * w, 32 * w},  {right - 16 * w, right - 8 * w}, {right - 8 * w, right - 2 * w}};
        for (int i = 0; i < 6; i++, h = h->next) {
            EXPECT_EQ(h->left, want[i][0]) << h->title;
            EXPECT_EQ(h->right, want[i][1]) << h->title;
        }
    }
}

TEST_F(MainMenu, EveryShortcutKeyLeadsToOneCommand) {
    buildMainMenu(hb);
    std::vector<uint16_t> keys;
    for (const MenuHead* h = hb->mainMenu; h; h = h->next)
        for (int i = 0; i < h->itemCount; i++) {
            const MenuItem& it = h->items[i];
            if (it.key) keys.push_back(it.key);
            for (int j = 0; j < it.subCount; j++)
                if (it.subItems[j].key) keys.push_back(it.subItems[j].key);
        }
    std::vector<uint16_t> sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_EQ(keys.size(), 19u);
}

}  // namespace
