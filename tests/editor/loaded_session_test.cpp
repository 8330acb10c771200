// Sessions on objects and sets written as files beforehand and loaded through the open
// dialog: Extend's refusals and its work in a set of several objects, and End-mode jumps over
// real data with N/A, N/T and runs of empty days.
#include <string>
#include <vector>

#include "session_fixture.h"

namespace {

std::vector<Price> rising(int count) {
    std::vector<Price> p;
    for (int i = 0; i < count; i++) p.push_back(P(100 + i));
    return p;
}

TEST_F(EditorSession, ExtendRefusedWhenTheEndIsNotInMemory) {
    // Ten days to Friday 22 March, loaded for the period that ends today, the 15th.
    writeObject("ABC", packDate(2024, 3, 11), rising(10));
    SessionRun r = run(START + LOAD_OBJECTS + OPEN_FIRST_WINDOW + "key Ctrl+E\nkey Enter\nkey End\nkey PgDn\nkey Down\n"
                       "type 7\nkey Enter\n" + SAVE_ALL);
    EXPECT_EQ(boxesAfterStart(r),
              (std::vector<std::string>{okBox("Message", "End of object isn't in memory.", "Operation not allowed.")}));
    // The refusal and the Down at the last loaded row: no rows were added.
    EXPECT_EQ(countOf(r, ALERT), 2);
    std::vector<Price> expected = rising(10);
    expected[4] = P(7);
    ASSERT_TRUE(r.saved);
    EXPECT_EQ(r.prices, expected);
}

TEST_F(EditorSession, ExtendStopsAtTheEndOfTheTimeBase) {
    // Monday 19 to Friday 23 December 2107: five trading days are left, once.
    writeObject("ABC", packDate(2107, 12, 19), rising(5));
    SessionRun r = run(START + LOAD_OBJECTS + OPEN_FIRST_WINDOW + "key Ctrl+E\nkey Ctrl+E\nkey Enter\n" + SAVE_ALL,
                       "2107-12-30");
    EXPECT_EQ(boxesAfterStart(r),
              (std::vector<std::string>{okBox("Message", "End of time base reached.", "Operation not allowed.")}));
    EXPECT_EQ(countOf(r, ALERT), 1);
    ASSERT_TRUE(r.saved);
    std::vector<Price> expected = rising(5);
    expected.resize(10, PRICE_EMPTY);
    EXPECT_EQ(r.prices, expected);
}

TEST_F(EditorSession, ExtendInASetOfSeveralObjectsKeepsTheRows) {
    // The set's rows run from 4 to 22 March (BBB); AAA ends on the 15th.
    writeObject("AAA", packDate(2024, 3, 11), rising(5));
    writeObject("BBB", packDate(2024, 3, 4), rising(15));
    writeSet("PAIR", {"AAA", "BBB"});
    SessionRun r = run(START + LOAD_SET + OPEN_FIRST_WINDOW + "snap " + root + "/set.png\n"
                       "key Ctrl+E\nkey End\nkey PgDn\ntype 9\nkey Enter\nkey Down\n" + SAVE_ALL,
                       "2024-03-22");
    EXPECT_EQ(boxesAfterStart(r), std::vector<std::string>{});
    EXPECT_EQ(countOf(r, ALERT), 1);  // the set's last row stayed the last
    expectSnap("set.png");
    SavedObject aaa = saved("AAA");
    ASSERT_TRUE(aaa.read);
    std::vector<Price> expected = rising(5);
    expected.resize(10, PRICE_EMPTY);
    expected[9] = P(9);  // the new last day is the set's last row
    EXPECT_EQ(aaa.prices, expected);
    EXPECT_EQ(saved("BBB").prices, rising(15));
}

TEST_F(EditorSession, EndModeJumpsOverRealData) {
    // Filled 0-3 (N/A at 2), empty 4-5, filled 6-7, empty 8, filled 9-17 (N/T at 13), empty 18-19.
    std::vector<Price> data = rising(20);
    data[2] = PRICE_NA;
    data[13] = PRICE_NT;
    for (int i : {4, 5, 8, 18, 19}) data[i] = PRICE_EMPTY;
    writeObject("ABC", packDate(2024, 2, 16), data);
    auto mark = [](int n) { return "type " + std::to_string(n) + "\nkey Enter\n"; };
    SessionRun r = run(START + LOAD_OBJECTS + OPEN_FIRST_WINDOW +            //
                       "key End\nkey Down\n" + mark(1) +                     // the last filled day before a gap
                       "key End\nkey Down\n" + mark(2) +                     // the first filled day after it
                       "key End\nkey Down\n" + mark(3) +                     // a block of two
                       "key Down\nkey End\nkey Down\n" + mark(4) +           // from an empty day
                       "key End\nkey Down\n" + mark(5) +                     // over N/T
                       "key End\nkey Down\n" + mark(6) +                     // no filled day left: the last row
                       "key End\nkey PgUp\n" + mark(8) + "key End\nkey Up\n" + // first row, then an edge
                       SAVE_ALL);
    std::vector<Price> expected = data;
    expected[0] = P(8);
    expected[3] = P(1);
    expected[6] = P(2);
    expected[7] = P(3);
    expected[9] = P(4);
    expected[17] = P(5);
    expected[19] = P(6);
    ASSERT_TRUE(r.saved);
    EXPECT_EQ(r.prices, expected);
    EXPECT_EQ(countOf(r, ALERT), 1);
    EXPECT_EQ(boxesAfterStart(r), std::vector<std::string>{});
}

}  // namespace
