// Sessions on what Save does in an editor window on a set, and on the window's menu after a
// host command taken while the editor is active.
#include <string>
#include <vector>

#include "editor_places.h"
#include "session_fixture.h"

namespace {

std::vector<Price> rising(int count) {
    std::vector<Price> p;
    for (int i = 0; i < count; i++) p.push_back(P(100 + i));
    return p;
}

// Loads the first set file with Complete (the longest period) and its objects.
const std::string LOAD_SET_COMPLETE = "key Ctrl+F12\nkey Alt+S\nkey Alt+T\nkey Tab\nkey Enter\n";
// Opens the editor window of the first set of the window dialog.
const std::string OPEN_SET_WINDOW = openFirstSetWindowScript();
const std::string SAVE = "key Shift+F12\n";
const std::string EXIT = "key Alt+F4\n";

TEST_F(EditorSession, SaveInASetsEditorWritesItsChangedObjects) {
    writeObject("AAA", packDate(2024, 3, 4), rising(10));
    writeObject("BBB", packDate(2024, 3, 4), rising(10));
    writeSet("PAIR", {"AAA", "BBB"});
    // A price typed over AAA's first day (End, Down from the empty rows before it), then Save
    // and Exit: nothing is left to ask.
    SessionRun r = run(START + LOAD_SET_COMPLETE + OPEN_SET_WINDOW + "key End\nkey Down\ntype 55\nkey Enter\n" + SAVE + EXIT);
    SavedObject aaa = saved("AAA");
    ASSERT_TRUE(aaa.read);
    std::vector<Price> expected = rising(10);
    expected[0] = P(55);
    EXPECT_EQ(aaa.prices, expected);
    EXPECT_EQ(saved("BBB").prices, rising(10));
    EXPECT_EQ(boxesAfterStart(r), std::vector<std::string>{}) << "Exit finds nothing unsaved";
}

TEST_F(EditorSession, TheWindowsMenuIsBackAsSoonAsAHostCommandIsDone) {
    writeObject("ABC", packDate(2024, 3, 4), rising(10));
    // Alt+T shows the toolbox; the Save short-cut right after it saves, without a beep; after
    // Alt+T again the editor's head is on the menu bar: a click on it and on "Split price"
    // opens the split dialog.
    SessionRun r = run(START + LOAD_OBJECTS + OPEN_FIRST_WINDOW + "type 7\nkey Enter\nkey Alt+T\n" + SAVE +
                       "key Alt+T\n" + splitPriceItemScript() + "key Esc\n" + EXIT);
    EXPECT_EQ(countOf(r, BEEP), 0);
    ASSERT_TRUE(r.saved);
    EXPECT_EQ(r.prices[0], P(7));
    EXPECT_EQ(boxesAfterStart(r), std::vector<std::string>{}) << "saved: Exit asks nothing";
    EXPECT_EQ(countOf(r, "\"code\":65"), 1);
    EXPECT_EQ(countOf(r, "\"code\":67"), 1) << "the editor's menu was there to choose Split price from";
}

}  // namespace

namespace {

TEST_F(EditorSession, AFileSizeLimitIsReportedAsAWriteProblem) {
    // 10000 days (about 40 KB) of which the last 2000 are loaded; the saved file may not grow
    // past 20 KB: the save fails with a message and tq goes on to the end of the script.
    std::vector<Price> prices(10000, P(100));
    writeObject("ABC", packDate(1985, 9, 2), prices);
    SessionRun r;
    {
        RunLimits limits;
        rlimit size{};
        getrlimit(RLIMIT_FSIZE, &size);
        size.rlim_cur = 20000;
        setrlimit(RLIMIT_FSIZE, &size);
        r = run(START + LOAD_OBJECTS + OPEN_FIRST_WINDOW + "type 7\nkey Enter\nkey Shift+F12\n");
    }
    EXPECT_EQ(r.status, 0) << "not killed by the limit";
    EXPECT_EQ(countOf(r, "Problem writing file."), 1);
    SavedObject abc = saved("ABC");
    ASSERT_TRUE(abc.read);
    EXPECT_EQ(abc.prices, prices) << "the old file is whole";
}

}  // namespace
