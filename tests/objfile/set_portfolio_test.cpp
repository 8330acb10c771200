#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "objfile/extended_real.h"
#include "objfile/portfolio_file.h"
#include "objfile/set_file.h"

TEST(SetFile, EmptySetIsNineBytes) {
    std::vector<uint8_t> f(setFileSize(0));
    encodeSetHeader(f.data());
    f[8] = 0;
    EXPECT_EQ(f.size(), 9u);
    EXPECT_EQ(decodeSetHeader(f.data(), f.size()), SET_OK);
    EXPECT_EQ(countSetRecords(f.data(), f.size(), nullptr), 0);
}

TEST(SetFile, RecordsRoundTripAndMissingEndIsReported) {
    std::string longPath(60, 'A');
    std::vector<std::string> paths = {"\\TQ\\AHOLD.TQO", longPath};
    std::vector<uint8_t> f(setFileSize(paths.size()));
    encodeSetHeader(f.data());
    for (size_t i = 0; i < paths.size(); i++) encodeSetRecord(paths[i].c_str(), &f[8 + 61 * i]);
    f.back() = 0;
    EXPECT_EQ(f[8 + 61 + 60], 0);  // a 60-character path ends with its NUL as the last byte
    char path[SET_RECORD_SIZE];
    decodeSetRecord(&f[8 + 61], path);
    EXPECT_EQ(path, longPath);
    EXPECT_EQ(countSetRecords(f.data(), f.size(), nullptr), 2);
    f.pop_back();
    long read = 0;
    EXPECT_EQ(countSetRecords(f.data(), f.size(), &read), -1);
    EXPECT_EQ(read, 2);
    f[0] = 'X';
    EXPECT_EQ(decodeSetHeader(f.data(), f.size()), SET_NOT_SET_FILE);
    std::memcpy(&f[0], "TQS01.10", 8);
    EXPECT_EQ(decodeSetHeader(f.data(), f.size()), SET_BAD_VERSION);
}

TEST(ExtendedReal, MatchesTheX87Memory) {
    const long double values[] = {0.0L, -0.0L, 1.0L, -2.5L, 1234.5678L, 1e-4000L, 1e4000L,
                                  LDBL_MIN, LDBL_MAX, LDBL_TRUE_MIN, 0.1L, INFINITY, -INFINITY};
    for (long double v : values) {
        uint8_t enc[10];
        encodeExtendedReal(v, enc);
        uint8_t mem[16] = {};
        std::memcpy(mem, &v, 10);
        EXPECT_EQ(std::memcmp(enc, mem, 10), 0) << double(v);
        long double back = decodeExtendedReal(enc);
        EXPECT_EQ(std::memcmp(&back, &v, 10), 0) << double(v);
    }
    uint8_t nan[10];
    encodeExtendedReal(NAN, nan);
    EXPECT_TRUE(std::isnan(decodeExtendedReal(nan)));
}

TEST(PortfolioFile, TransactionIs42Bytes) {
    TransactionData t{};
    t.event = EVENT_SELL;
    std::strcpy(t.object, "AHOLD");
    t.items = 150;
    t.price = 48.25L;
    t.value = 7237.5L;
    t.date = packDate(1995, 12, 15);
    uint8_t raw[TRANSACTION_SIZE];
    encodeTransaction(t, raw);
    EXPECT_EQ(raw[0], 2);
    EXPECT_STREQ(reinterpret_cast<const char*>(raw + 1), "AHOLD");
    EXPECT_EQ(raw[40] | (raw[41] << 8), packDate(1995, 12, 15));
    TransactionData back;
    decodeTransaction(raw, &back);
    EXPECT_EQ(back.items, t.items);
    EXPECT_EQ(back.price, t.price);
    EXPECT_EQ(back.value, t.value);
    EXPECT_STREQ(back.object, "AHOLD");
    uint8_t again[TRANSACTION_SIZE];
    encodeTransaction(back, again);
    EXPECT_EQ(std::memcmp(raw, again, sizeof raw), 0);

    uint8_t header[PORTFOLIO_HEADER_SIZE];
    encodePortfolioHeader(header);
    EXPECT_EQ(decodePortfolioHeader(header, 8), PORTFOLIO_OK);
    EXPECT_EQ(portfolioTransactionCount(8), 0u);
    EXPECT_EQ(portfolioTransactionCount(8 + 42 * 3 + 5), 3u);
}
