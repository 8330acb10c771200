// A refused price text ended by a key other than Enter or Esc: the key is taken with a beep
// and the field opens again with the text, which can then be mended and accepted.
#include <string>
#include <vector>

#include "session_fixture.h"

namespace {

class RefusedEnding : public EditorSession, public ::testing::WithParamInterface<const char*> {};

TEST_P(RefusedEnding, TheEndingKeyIsTakenAndTheTextCanBeMended) {
    writeObject("ABC", packDate(2024, 3, 4), {P(100), P(101), P(102)});
    // "12x" is no number; so is one too large for two decimals.
    for (const char* text : {"12x", "123456789"}) {
        SCOPED_TRACE(text);
        std::string mend = std::string(text) == "12x" ? "key Backspace\n" : "key Backspace\nkey Backspace\nkey Backspace\n";
        RunLimits limits;
        SessionRun r = run(START + LOAD_OBJECTS + OPEN_FIRST_WINDOW + "type " + text + "\nkey " + GetParam() + "\n" +
                           mend + "key Enter\nkey Shift+F12\n");
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(countOf(r, BEEP), 1);
        ASSERT_TRUE(r.saved);
        ASSERT_EQ(r.prices.size(), 3u);
        EXPECT_EQ(r.prices[0], std::string(text) == "12x" ? P(12) : P(123456));
        EXPECT_EQ(r.prices[1], P(101)) << "the cursor stayed on the entry's day";
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, RefusedEnding, ::testing::Values("Down", "Up", "Tab", "PgDn", "F12", "Alt+F4"));

}  // namespace
