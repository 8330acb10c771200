// Finding an item's row by its recognition string and reading its price.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "host/teletext/price_reading.h"
#include "teletext_encoder.h"

namespace {

std::vector<uint8_t> pageWith(const std::vector<std::pair<int, std::string>>& rows) {
    std::vector<uint8_t> text(PAGE_TEXT_SIZE, ' ');
    for (const auto& [r, t] : rows) std::memcpy(text.data() + r * 40, rowText(t).data(), 40);
    return text;
}

TeletextItem itemAt(int position, int length, char separator) {
    TeletextItem item;
    defaultTeletextItem(&item);
    item.position = uint8_t(position);
    item.length = uint8_t(length);
    item.decimalSeparator = separator;
    return item;
}

}  // namespace

TEST(PriceReading, TheFirstRowWithTheRecognitionString) {
    auto page = pageWith({{0, "ABN AMRO in the header"}, {2, "AHOLD       23,10"}, {5, "\x03" "ABN AMRO    12,50"},
                          {7, "ABN AMRO    99,99"}});
    EXPECT_EQ(findRecognitionRow(page.data(), "ABN AMRO"), 5);
    EXPECT_EQ(findRecognitionRow(page.data(), "\x03" "ABN"), -1);  // attributes count as blanks
    EXPECT_EQ(findRecognitionRow(page.data(), " ABN"), 5);
    EXPECT_EQ(findRecognitionRow(page.data(), "KLM"), -1);
    EXPECT_EQ(findRecognitionRow(page.data(), ""), -1);
}

TEST(PriceReading, PricesAndSeparators) {
    struct Case {
        std::string row;
        int position, length;
        char separator;
        bool ok;
        std::string price;
    };
    std::vector<Case> cases = {
        {"ABN AMRO    12,50", 12, 5, ',', true, "12.50"},
        {"ABN AMRO    12.50", 12, 5, '.', true, "12.50"},
        {"ABN AMRO    12 50", 12, 5, ' ', true, "12.50"},
        {"ABN AMRO  1.234,50", 10, 8, ',', true, "1234.50"},
        {"ABN AMRO  1,234.50", 10, 8, '.', true, "1234.50"},
        {"ABN AMRO     1250", 10, 8, ',', true, "1250"},
        {"ABN AMRO    12,50 ", 11, 7, ',', true, "12.50"},
        {"ABN AMRO    12,50", 13, 4, ',', true, "2.50"},
        {"ABN AMRO    12.50", 12, 5, ',', false, ""},
        {"ABN AMRO    12,5x", 12, 5, ',', false, ""},
        {"ABN AMRO     ,50", 12, 4, ',', false, ""},
        {"ABN AMRO   12,50,", 11, 6, ',', false, ""},
        {"ABN AMRO", 20, 5, ',', false, ""},
        {"ABN AMRO    12,50", 38, 5, ',', false, ""},
        {"ABN AMRO  1,1234567", 10, 9, ',', false, ""},
        {"ABN AMRO  \x02" "12,50", 10, 6, ',', true, "12.50"},
    };
    for (const Case& c : cases) {
        auto page = pageWith({{4, c.row}});
        std::string price;
        EXPECT_EQ(readItemPrice(page.data(), 4, itemAt(c.position, c.length, c.separator), &price), c.ok) << c.row;
        EXPECT_EQ(price, c.price) << c.row;
    }
}

TEST(PriceReading, OnlyTextRows) {
    auto page = pageWith({{0, "12,50"}});
    std::string price;
    EXPECT_FALSE(readItemPrice(page.data(), 0, itemAt(0, 5, ','), &price));
    EXPECT_FALSE(readItemPrice(page.data(), 24, itemAt(0, 5, ','), &price));
}
