// Sessions driven by the pointer: the toolbox icons, the scroll bars and the choice list of
// the entry line, on ABC of sixty days up to Thursday 14 March 2024 (thirteen rows a page).
#include <string>
#include <vector>

#include "editor_places.h"
#include "session_fixture.h"

namespace {

std::vector<Price> sixtyDays() {
    std::vector<Price> p;
    for (int i = 0; i < 60; i++) p.push_back(P(100 + i));
    return p;
}

// Places on the 640x480 screen of the editor window that the window dialog opens, from the
// editor's layout of ABC's sixty days.
const EditorPlaces AT = editorPlaces(factoryDateChars(), 60);
const std::string CHOICE_BUTTON = clickLine(AT.choiceButton());
const std::string CHOICE_EMPTY = clickLine(AT.choiceItem(0)), CHOICE_NT = clickLine(AT.choiceItem(1)),
                  CHOICE_NA = clickLine(AT.choiceItem(2));
const std::string UP_ARROW = clickLine(AT.upArrow()), DOWN_ARROW = clickLine(AT.downArrow()),
                  PAGE_BELOW_THUMB = clickLine(AT.belowTheThumb());
const std::string THUMB_TO_THE_END = dragLine(AT.topThumb(), AT.pastTheBar());
const std::string LABELS_ICON = clickLine(AT.toolboxIcon(0)), EXTEND_ICON = clickLine(AT.toolboxIcon(1));

class PointerSession : public EditorSession {
protected:
    SessionRun runOnAbc(const std::string& work) {
        writeObject("ABC", packDate(2023, 12, 22), sixtyDays());
        return run(START + LOAD_OBJECTS + OPEN_FIRST_WINDOW + work + SAVE_ALL);
    }
};

TEST_F(PointerSession, ChoiceListSetsTheSpecialValues) {
    SessionRun r = runOnAbc(CHOICE_BUTTON + "snap " + root + "/choice.png\n" + CHOICE_NT + "key Down\n" + CHOICE_BUTTON +
                            CHOICE_NA + "key Down\n" + CHOICE_BUTTON + CHOICE_EMPTY);
    ASSERT_TRUE(r.saved);
    std::vector<Price> expected = sixtyDays();
    expected[0] = PRICE_NT;
    expected[1] = PRICE_NA;
    expected[2] = PRICE_EMPTY;
    EXPECT_EQ(r.prices, expected);
    EXPECT_EQ(countOf(r, BEEP), 0);
    expectSnap("choice.png");
}

TEST_F(PointerSession, ScrollBarArrowsPagesAndThumbKeepTheCursorOnThePage) {
    SessionRun r = runOnAbc(DOWN_ARROW + DOWN_ARROW + "type 1\nkey Enter\n" +  // top row 2: the cursor follows
                            PAGE_BELOW_THUMB + "type 2\nkey Enter\n" +          // top row 15
                            UP_ARROW + "type 3\nkey Enter\n" +                  // top row 14: the cursor stays
                            "key Home\n" + THUMB_TO_THE_END + "type 4\nkey Enter\n");  // the last page
    ASSERT_TRUE(r.saved);
    std::vector<Price> expected = sixtyDays();
    expected[2] = P(1);
    expected[15] = P(3);
    expected[47] = P(4);
    EXPECT_EQ(r.prices, expected);
}

TEST_F(PointerSession, ToolboxIconsShowLabelsAndExtend) {
    SessionRun r = runOnAbc(LABELS_ICON + "key Tab\ntype EX\nkey Enter\nsnap " + root + "/toolbox.png\n" + EXTEND_ICON +
                            LABELS_ICON + "key Tab\ntype 5\nkey Enter\n");
    ASSERT_TRUE(r.saved);
    EXPECT_EQ(r.head.labelCount, 1);
    std::vector<Price> expected = sixtyDays();
    expected[0] = P(5);  // the labels hidden again: Tab stays in the price column
    expected.resize(65, PRICE_EMPTY);
    EXPECT_EQ(r.prices, expected);
    expectSnap("toolbox.png");
}

}  // namespace
