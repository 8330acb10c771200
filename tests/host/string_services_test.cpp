#include <algorithm>
#include <cstring>

#include "host_fixture.h"

using StringServices = HostFixture;

TEST_F(StringServices, AtoiAndItoa) {
    struct Case {
        const char* text;
        int value;
    };
    const Case cases[] = {{"42", 42}, {"  -17x", -17}, {"+5", 5}, {"", 0}, {"abc", 0}, {"32767", 32767}, {"32768", -32768}, {"65536", 0}};
    for (const Case& c : cases) EXPECT_EQ(s->atoi(c.text), c.value) << c.text;
    char buffer[40];
    EXPECT_STREQ(s->itoa(-1234, buffer, 10), "-1234");
    EXPECT_STREQ(s->itoa(255, buffer, 16), "ff");
    EXPECT_STREQ(s->itoa(0, buffer, 10), "0");
    EXPECT_STREQ(s->itoa(5, buffer, 2), "101");
    EXPECT_STREQ(s->itoa(5, buffer, 1), "");
}

TEST_F(StringServices, CopiesOverlapCorrectly) {
    char text[] = "0123456789";
    s->memcpy(text + 2, text, 5);
    EXPECT_STREQ(text, "0101234789");
    char moved[] = "0123456789";
    s->memcpy(moved, moved + 3, 5);
    EXPECT_STREQ(moved, "3456756789");
    char s1[] = "abcdef";
    s->strcpy(s1, s1 + 2);
    EXPECT_STREQ(s1, "cdef");
}

TEST_F(StringServices, UpperCaseAndSearches) {
    char text[] = "c:\\data\\abc.tqo";
    EXPECT_STREQ(s->strupr(text), "C:\\DATA\\ABC.TQO");
    EXPECT_EQ(s->strstr(text, "ABC"), text + 8);
    EXPECT_EQ(s->strstr(text, "XYZ"), nullptr);
    EXPECT_EQ(s->strchr(text, ':'), text + 1);
    EXPECT_EQ(s->strcmp("02.10", "02.10"), 0);
    EXPECT_NE(s->strcmp("02.10", "02.00"), 0);
    EXPECT_EQ(s->strncmp("PRICE(", "PRICES", 5), 0);
}

TEST_F(StringServices, FitTextShortensPathsInTheMiddle) {
    struct Case {
        const char* text;
        int mode, width;
        const char* result;
    };
    const Case cases[] = {
        {"C:\\TQ\\TQ.CFG", 3, 30, "C:\\TQ\\TQ.CFG"},
        {"C:\\TESQUA\\DATA\\OBJECTS\\DEEP\\AEX.TQO", 3, 20, "C:\\TESQUA...\\AEX.TQO"},
        {"C:\\A\\VERYLONGNAMEXX.TQO", 3, 10, "...EXX.TQO"},
        {"Hello world", 0, 5, "Hello"},
        {"Hi", 0, 5, "Hi"},
        {"Hello", 0, 0, ""},
    };
    for (const Case& c : cases) {
        char buffer[80];
        EXPECT_STREQ(s->fit_text(c.text, c.mode, c.width, buffer), c.result) << c.text;
        EXPECT_LE(std::strlen(buffer), std::max(std::strlen(c.text) <= size_t(c.width) ? std::strlen(c.text) : size_t(c.width), size_t(0)));
    }
}
