#include <gtest/gtest.h>

#include "editor/entry_rules.h"

TEST(EntryRules, DigitLimitAndDecimalsByPrecision) {
    const int bits[] = {0, 5, 8, 11, 15, 18, 21, 7};
    const int digits[] = {9, 8, 7, 6, 5, 4, 3, -1};
    const int decimals[] = {0, 1, 2, 3, 4, 5, 6, 0};
    for (int i = 0; i < 8; i++) {
        EXPECT_EQ(integerDigitLimit(bits[i]), digits[i]) << bits[i];
        EXPECT_EQ(valueFieldDecimals(bits[i]), decimals[i]) << bits[i];
    }
}

TEST(EntryRules, IntegerDigitsSkipLeadingZerosAndStopAtThePoint) {
    struct Case {
        const char* text;
        int digits;
    } cases[] = {{"12345678", 8}, {"1234567.25", 7}, {"0001234567", 7}, {"0.5", 0}, {"", 0}, {" 012", 3}, {"1,234", 4}};
    for (const Case& c : cases) EXPECT_EQ(countIntegerDigits(c.text), c.digits) << c.text;
}

TEST(EntryRules, TheWordsNaAndNtInAnyCase) {
    struct Case {
        const char* text;
        Price price;
    } cases[] = {{"n/a", PRICE_NA}, {"N/A", PRICE_NA}, {"  +N/T", PRICE_NT}, {"N/Aextra", PRICE_NA}, {"n/t 5", PRICE_NT},
                 {"N/", PRICE_EMPTY}, {"N", PRICE_EMPTY}, {"++N/A", PRICE_EMPTY}, {"NA", PRICE_EMPTY}, {"N/X", PRICE_EMPTY}};
    for (const Case& c : cases) EXPECT_EQ(specialWordPrice(c.text), c.price) << c.text;
}

TEST(EntryRules, ChoiceListItems) {
    EXPECT_EQ(choiceOfPrice(PRICE_EMPTY, true), 0);
    EXPECT_EQ(choiceOfPrice(PRICE_NT, true), 1);
    EXPECT_EQ(choiceOfPrice(PRICE_NA, true), 2);
    EXPECT_EQ(choiceOfPrice(256, true), CHOICE_NONE);
    EXPECT_EQ(choiceOfPrice(PRICE_NA, false), CHOICE_NONE);
    for (int item = 0; item < 3; item++) EXPECT_EQ(choiceOfPrice(priceOfChoice(item), true), item);
}
