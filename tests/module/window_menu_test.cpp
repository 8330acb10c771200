#include <gtest/gtest.h>

#include <string>

#include "module/window_menu.h"

namespace {

TEST(WindowMenu, FillsTheItemsAndPlacesTheHeadByTheCharacterWidth) {
    const WindowMenuEntry entries[] = {
        {"First...", 53, "Ins", 338},
        {"", 0, "", 0},
        {"A text longer than an item may hold", 54, "Shortcut too long", 0},
    };
    MenuItem items[3];
    MenuHead head;
    HostBlock hb{};
    hb.charWidth = 8;
    buildWindowMenu(&hb, {" Menu", 22, 32, 43}, entries, 3, MENU_ITEM_UNAVAILABLE, items, &head);

    EXPECT_STREQ(head.title, " Menu");
    EXPECT_EQ(head.width, 22);
    EXPECT_EQ(head.left, 256);
    EXPECT_EQ(head.right, 344);
    EXPECT_EQ(head.itemCount, 3);
    EXPECT_EQ(head.items, items);
    EXPECT_EQ(head.next, nullptr);

    EXPECT_STREQ(items[0].text, "First...");
    EXPECT_STREQ(items[0].shortcut, "Ins");
    EXPECT_EQ(items[0].command, 53);
    EXPECT_EQ(items[0].key, 338);
    EXPECT_EQ(items[0].state, MENU_ITEM_UNAVAILABLE);
    EXPECT_EQ(items[0].subItems, nullptr);
    EXPECT_EQ(items[1].state, MENU_ITEM_SEPARATOR);
    // Texts are cut to what the records hold, always terminated.
    EXPECT_EQ(std::string(items[2].text), std::string("A text longer than an item may hold").substr(0, MENU_ITEM_TEXT_SIZE - 1));
    EXPECT_EQ(std::string(items[2].shortcut), std::string("Shortcut too long").substr(0, MENU_SHORTCUT_TEXT_SIZE - 1));
}

}  // namespace
