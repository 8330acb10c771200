#include <gtest/gtest.h>

#include <cstring>

#include "module/module_frame.h"

struct AddressCase {
    const char* text;
    uint32_t value;
};

TEST(HostAddress, ParsesTheNineCharacterForm) {
    const AddressCase cases[] = {
        {"0F3A:0004", 0x0F3A0004},   // segment 0F3A, offset 4
        {"0f3a:0004", 0},            // lower-case digits are not accepted
        {"FFFF:FFFF", 0xFFFFFFFF},
        {"0000:0000", 0},
        {"12345678", 0},             // the ninth place is the end of the text
        {"1234:567", 0},
        {":1234:5678", 0},           // a colon must follow a digit
        {"1234::5678", 0},
        {"12G4:5678", 0},
        {"1234:5678XYZ", 0x12345678},  // only places 0 to 8 are read
        {"1234 5678", 0},
        {"", 0},
    };
    for (const AddressCase& c : cases) EXPECT_EQ(parseHostAddress(c.text), c.value) << c.text;
    EXPECT_EQ(parseHostAddress(nullptr), 0u);
}

TEST(HostAddress, FormatsUpperCaseAndReadsBack) {
    const uint32_t values[] = {0x0F3A0004, 0, 0xDEADBEEF, 0x0000FFFF, 0x7FFF0000};
    for (uint32_t v : values) {
        char text[HOST_ADDRESS_TEXT_SIZE];
        formatHostAddress(v, text);
        EXPECT_EQ(std::strlen(text), 9u);
        EXPECT_EQ(text[4], ':');
        if (v) {
            EXPECT_EQ(parseHostAddress(text), v) << text;
        }
    }
    char text[HOST_ADDRESS_TEXT_SIZE];
    formatHostAddress(0xDEADBEEF, text);
    EXPECT_STREQ(text, "DEAD:BEEF");
}
