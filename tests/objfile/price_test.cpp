#include <gtest/gtest.h>

#include <string>

#include "objfile/price.h"

static std::string text(Price raw, int bits, int decimals) {
    char buf[PRICE_TEXT_SIZE];
    formatPrice(raw, bits, decimals, buf, sizeof buf);
    return buf;
}

TEST(PriceText, FormatsAsDocumented) {
    struct Case {
        Price raw;
        int bits, decimals;
        const char* expect;
    } cases[] = {
        {0x00000C80, 5, 2, "100.00"},
        {400, 8, 2, "1.56"},
        {20469, 11, 2, "10.00"},     // first rounded to 9.995, then to two decimals
        {20479, 11, 3, "10.000"},    // carry into the integer part
        {1234, 0, 2, "1234.00"},     // no fraction bits: point and zeros
        {1234, 0, 0, "1234"},
        {0, 8, 2, "0.00"},
        {0, 0, 0, "0"},
        {0xFFFFFFFC, 0, 0, "4294967292"},  // not a marker
        {0xFFFFFFFC, 8, 2, "16777215.98"},
        {25600, 11, 3, "12.500"},
        {25600, 11, 0, "13"},        // half rounds up when the decimal point goes
        {256 * 99 + 255, 8, 1, "100.0"},
        {(9 << 8) | 128, 8, 0, "10"},
        {1, 21, 6, "0.000000"},
        {3, 21, 6, "0.000001"},
        {0x00000C80, 5, 4, "100.0000"},
    };
    for (const Case& c : cases) EXPECT_EQ(text(c.raw, c.bits, c.decimals), c.expect) << c.raw << " b=" << c.bits;
}

TEST(PriceText, MarkersHaveTheirTexts) {
    char buf[PRICE_TEXT_SIZE];
    formatPriceOrMarker(PRICE_NA, 8, 2, buf, sizeof buf);
    EXPECT_STREQ(buf, "N/A");
    formatPriceOrMarker(PRICE_NT, 8, 2, buf, sizeof buf);
    EXPECT_STREQ(buf, "N/T");
    formatPriceOrMarker(PRICE_EMPTY, 8, 2, buf, sizeof buf);
    EXPECT_STREQ(buf, "");
    EXPECT_FALSE(isPriceMarker(0xFFFFFFFC));
    EXPECT_TRUE(isPriceMarker(PRICE_NT));
}

TEST(PriceText, ParsesWithTheFractionConstants) {
    struct Case {
        const char* text;
        int bits;
        int result;
        Price raw;
    } cases[] = {
        {"12.5", 11, 0, 25600},
        {"100", 5, 0, 0xC80},
        {"  +12.5", 11, 0, 25600},
        {"+ +1", 0, 0, 1},
        {"1.5 junk", 8, 0, 384},     // a blank ends the number
        {"", 8, 0, PRICE_EMPTY},
        {"   ", 8, 0, PRICE_EMPTY},
        {"7.99", 0, 0, 7},           // no fraction bits
        {"0.1234567", 21, 0, 258905},  // the seventh digit is ignored
        {"12a", 8, 3, 0},
        {" 1.2.3", 8, 5, 0},
        {"-1", 8, 1, 0},
        {"4294967296", 0, PRICE_OUT_OF_RANGE, 0},
        {"4294967293", 0, PRICE_OUT_OF_RANGE, 0},  // would be a marker
        {"4294967292", 0, 0, 0xFFFFFFFC},
        {"16777216", 8, PRICE_OUT_OF_RANGE, 0},
    };
    for (const Case& c : cases) {
        Price raw = 0;
        EXPECT_EQ(parsePrice(c.text, c.bits, &raw), c.result) << '"' << c.text << '"';
        if (c.result == 0) {
            EXPECT_EQ(raw, c.raw) << '"' << c.text << '"';
        }
    }
}

TEST(PriceText, PrecisionTable) {
    const int bits[7] = {0, 5, 8, 11, 15, 18, 21};
    for (int s = 0; s <= 6; s++) {
        EXPECT_EQ(precisionBitsForDecimals(s), bits[s]);
        EXPECT_EQ(significantDecimalsForBits(bits[s]), s);
    }
    EXPECT_EQ(significantDecimalsForBits(3), 6);
}
