// The host's library without its screen answers a message box as the screen does when the
// input ends: the refusing button, else the sole one, else the default.
#include "host_fixture.h"

using HeadlessBox = HostFixture;

TEST_F(HeadlessBox, AnUnattendedBoxTakesTheRefusingButton) {
    struct Case {
        const char* buttons[4];
        int chosen;
    };
    const Case cases[] = {
        {{"", "", "-&Cancel", "+&Delete"}, 2},
        {{"", "", "", "|&Ok"}, 3},
        {{"", "", " &Save defaults", "|&Ok"}, 3},
        {{"", " Save n&one", " save &All", "+&Yes"}, 3},
        {{"", "", " &Yes", " &No"}, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(s->message_box("Message", "line", "", "", c.buttons[0], c.buttons[1], c.buttons[2], c.buttons[3], 1),
                  c.chosen)
            << c.buttons[2] << " " << c.buttons[3];
    }
}
