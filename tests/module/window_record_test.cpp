#include <gtest/gtest.h>

#include <cstring>

#include "module/window_record.h"

TEST(WindowRecord, CodecKeepsTheFieldsAndNotThePointers) {
    WindowRecord w{};
    w.kind = WINDOW_GRAPH;
    w.state = WINDOW_ACTIVE | WINDOW_MINIMISED;
    w.toolbox = 1;
    w.frameStyle = 23;
    std::strcpy(w.name, "<ABCDEFGH>");
    std::strcpy(w.caption, "Object graph - <ABCDEFGH>");
    w.rect = {8, 36, 631, 400};
    w.minHeight = 150;
    w.minWidth = 370;
    w.normalRect = {8, 36, 631, 401};
    w.iconRect = {-1, 20, 63, 75};
    int dummy;
    w.data = &dummy;
    w.next = &w;
    uint8_t bytes[WINDOW_RECORD_SIZE];
    encodeWindowRecord(w, bytes);
    EXPECT_EQ(bytes[8], WINDOW_GRAPH);
    EXPECT_EQ(bytes[10], WINDOW_ACTIVE | WINDOW_MINIMISED);
    EXPECT_EQ(std::memcmp(bytes + 13, "<ABCDEFGH>", 11), 0);
    EXPECT_EQ(bytes[56], 8);
    EXPECT_EQ(bytes[64], 150);
    EXPECT_EQ(bytes[76], 0xFF);
    EXPECT_EQ(bytes[77], 0xFF);
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 84, 85, 86, 87, 88, 95}) EXPECT_EQ(bytes[i], 0) << i;

    WindowRecord back{};
    WindowRecord* self = &back;
    back.next = self;
    decodeWindowRecord(bytes, &back);
    EXPECT_EQ(back.next, self);  // the record's own links stay
    EXPECT_EQ(back.data, nullptr);
    EXPECT_EQ(back.kind, WINDOW_GRAPH);
    EXPECT_STREQ(back.name, "<ABCDEFGH>");
    EXPECT_STREQ(back.caption, "Object graph - <ABCDEFGH>");
    EXPECT_EQ(back.iconRect.left, -1);
    EXPECT_EQ(back.normalRect.bottom, 401);
    EXPECT_EQ(back.minWidth, 370);
}

TEST(WindowRecord, KindTable) {
    const WindowKindEntry* teletext = findWindowKind(WINDOW_TELETEXT);
    ASSERT_NE(teletext, nullptr);
    EXPECT_EQ(teletext->dataSize, 978);
    EXPECT_STREQ(teletext->fixedName, "TELETEXT");
    EXPECT_EQ(findWindowKind(WINDOW_EDITOR)->dataSize, 28);
    EXPECT_EQ(findWindowKind(WINDOW_PORTFOLIO)->dataSize, 18);
    EXPECT_EQ(findWindowKind(2), nullptr);
}
