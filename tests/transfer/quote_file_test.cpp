// Quote files of brokers and quote sites: a header line, quoted fields, other date forms,
// ";" with decimal commas, rows in any order among stray lines.
#include <gtest/gtest.h>

#include "codec_helpers.h"

namespace {

struct DialectCase {
    const char* name;
    const char* text;
    int year, month, day;  // the first day
    size_t days;
    Price first, last;     // the first and the last day's prices
    int decimals;
};

class Dialect : public ::testing::TestWithParam<DialectCase> {};

TEST_P(Dialect, ReadsTheClosingPricesInDateOrder) {
    const DialectCase& c = GetParam();
    ImportedSeries s;
    ASSERT_EQ(readText(c.text, &s), IMPORT_OK) << c.name;
    EXPECT_EQ(s.firstPos, posOf(c.year, c.month, c.day)) << c.name;
    EXPECT_EQ(s.prices.size(), c.days) << c.name;
    EXPECT_EQ(s.decimalsShown, c.decimals) << c.name;
    ASSERT_FALSE(s.prices.empty());
    EXPECT_EQ(s.prices.front(), c.first) << c.name;
    EXPECT_EQ(s.prices.back(), c.last) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Dialect,
    ::testing::Values(
        DialectCase{"daily prices with an adjusted close",
                    "Date,Open,High,Low,Close,Adj Close,Volume\n"
                    "2024-01-02,10.00,11.00,9.50,10.50,10.25,1000\n"
                    "2024-01-03,10.50,11.50,10.00,11.25,11.00,1200\n",
                    2024, 1, 2, 2, 2688, 2880, 2},
        DialectCase{"only an adjusted close",
                    "Date,Adj Close\n2024-01-02,10.25\n2024-01-03,11.00\n", 2024, 1, 2, 2, 2624, 2816, 2},
        DialectCase{"newest first, quoted, M/D/YYYY, dollar signs, Close/Last",
                    "Date,Close/Last,Volume,Open\r\n"
                    "\"01/05/2024\",\"$1,234.50\",100,\"$1,200.00\"\r\n"
                    "01/04/2024,$1200.25,100,$1,100\r\n"
                    "01/02/2024,$1100.00,100,$1,000\r\n",
                    2024, 1, 2, 4, 1100u * 256, 1234u * 256 + 128, 2},
        DialectCase{"semicolons and decimal commas, day-month-year with dots",
                    "Datum;Eröffnung;Tief;Hoch;Close\r\n"
                    "05.01.2024;1.234,50;1,0;2,0;1.240,75\r\n"
                    "04.01.2024;1,0;1,0;2,0;1.230,5\r\n",
                    2024, 1, 4, 2, 1230u * 256 + 128, 1240u * 256 + 192, 2},
        DialectCase{"Price and ISO dates with times, stray lines, null prices",
                    "\"Date\",\"Price\",\"Open\"\n"
                    "2024-01-03 00:00:00,\"5.5\",\"5\"\n"
                    "16:00,\"9.9\",\"1\"\n"
                    "2024-01-04,null,1\n"
                    "\n"
                    "Total,,\n"
                    "2024-01-05T12:00:00Z,6.25,1\n"
                    "2024-01-02,NaN,1\n",
                    2024, 1, 3, 3, 1408, 1600, 2},
        DialectCase{"Last, slash year first, compact digits, first column as date",
                    "When;Last\n2024/01/02;3\n20240103;4\n", 2024, 1, 2, 2, 3, 4, 0},
        DialectCase{"day first when the values leave no doubt",
                    "Date,Close\n25/01/2024,2\n02/01/2024,1\n", 2024, 1, 2, 18, 1, 2, 0},
        DialectCase{"dotted month first when the values leave no doubt",
                    "Date,Close\n01.25.2024,2\n01.02.2024,1\n", 2024, 1, 2, 18, 1, 2, 0},
        DialectCase{"repeated dates keep the first row, lowercase names",
                    "date,close\n2024-01-03,2\n2024-01-02,1\n2024-01-03,7\n", 2024, 1, 2, 2, 1, 2, 0},
        DialectCase{"decimals from the row with the most",
                    "Date,Close\n2024-01-02,1\n2024-01-03,1.125\n", 2024, 1, 2, 2, 2048, 2303, 3},
        DialectCase{"a byte-order mark before the header", "\xEF\xBB\xBF" "Date,Close\r\n2024-01-02,3\r\n", 2024, 1, 2, 1, 3, 3, 0},
        DialectCase{"six decimals with large prices",
                    "Date,Close\n2024-01-02,100.000000\n2024-01-03,30000.500000\n", 2024, 1, 2, 2,
                    100u << 15, (30000u << 15) + (1u << 14), 4}));

TEST(QuoteFile, WithoutAPriceColumnOrDatesNothingIsRead) {
    ImportedSeries s;
    EXPECT_EQ(readText("Date,Open,Volume\n2024-01-02,1,2\n", &s), IMPORT_NO_PRICES);
    EXPECT_EQ(readText("Date,Close\nyesterday,1\n", &s), IMPORT_NO_PRICES);
    EXPECT_EQ(readText("Date,Close\n2024-01-02,null\n", &s), IMPORT_NO_PRICES);
    EXPECT_TRUE(s.prices.empty());
}

TEST(QuoteFile, AQuotedFieldMayHoldCommasAndQuotes) {
    ImportedSeries s;
    ASSERT_EQ(readText("Name,Date,Close\n\"A, \"\"B\"\"\",2024-01-02,\"1,000\"\n", &s), IMPORT_OK);
    EXPECT_EQ(s.prices.at(0), 1000u);
}

TEST(QuoteFile, TwoDigitYearsFollowTheSameRule) {
    ImportedSeries s;
    ASSERT_EQ(readText("Date,Close\n1/3/95,1\n1/4/05,2\n", &s), IMPORT_OK);
    EXPECT_EQ(s.firstPos, posOf(1995, 1, 3));
    EXPECT_EQ(priceOn(s, 2005, 1, 4), 2u);
}

}  // namespace
