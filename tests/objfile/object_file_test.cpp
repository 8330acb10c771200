#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "objfile/byte_order.h"
#include "objfile/object_file.h"
#include "objfile/object_file_reader.h"

namespace {

ObjectInfo sampleInfo() {
    ObjectInfo info{};
    std::strcpy(info.description, "Koninklijke Ahold N.V.");
    std::strcpy(info.market, "Amsterdam");
    std::strcpy(info.currency, "HFL");
    info.type = 7;
    info.precisionBits = 8;
    info.decimalsShown = 2;
    info.warnDifference = 10;
    info.displayFlags = 1;
    info.graphFlags = 4;
    info.graphFirstDate = packDate(1995, 1, 2);
    info.graphLength = 262;
    std::memcpy(info.graphLines[3].formula, "MA(P,20)", 8);
    info.graphLines[3].format = 0x1234;
    std::memcpy(info.valueScales[2].text, "x1000", 5);
    info.valueScales[2].format = 0xBEEF;
    info.reserved151 = 0x51;
    info.reserved155 = 0x55;
    info.warnBelow = 1000;
    info.warnAbove = 50000;
    return info;
}

std::vector<uint8_t> makeFile(const std::vector<DateLabelEntry>& labels, const std::vector<Price>& prices,
                              PackedDate first = packDate(1995, 12, 11)) {
    std::vector<uint8_t> f(objectFileSize(labels.size(), prices.size()));
    encodeObjectFile(sampleInfo(), first, labels.data(), labels.size(), prices.data(), prices.size(), f.data());
    return f;
}

// Writes bytes to a temporary file and opens it.
struct TempObject {
    std::string path;
    int fd = -1;
    explicit TempObject(const std::vector<uint8_t>& bytes) {
        char tmpl[] = "/tmp/tqobjXXXXXX";
        fd = mkstemp(tmpl);
        path = tmpl;
        EXPECT_EQ(write(fd, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    }
    ~TempObject() {
        close(fd);
        unlink(path.c_str());
    }
};

}  // namespace

TEST(ObjectFile, LayoutWithoutLabels) {
    std::vector<uint8_t> f = makeFile({}, {100, 200});
    ASSERT_EQ(f.size(), 578u + 8);
    EXPECT_EQ(std::memcmp(f.data(), "TQO01.60", 8), 0);
    EXPECT_EQ(f[577], 0);                 // the label list's end byte
    EXPECT_EQ(readLe32(&f[12]), 578u);    // price offset
    EXPECT_EQ(readLe16(&f[16]), 558);
    EXPECT_EQ(f[18], 20);
    EXPECT_EQ(f[10], 8);
    EXPECT_EQ(f[11], 1);
    EXPECT_EQ(readLe32(&f[578]), 100u);
    // Every named info field sits at its offset.
    const uint8_t* info = &f[19];
    EXPECT_EQ(info[144], 7);
    EXPECT_STREQ(reinterpret_cast<const char*>(info + 145), "HFL");
    EXPECT_EQ(info[150], 8);
    EXPECT_EQ(info[151], 0x51);
    EXPECT_EQ(info[154], 2);
    EXPECT_EQ(info[155], 0x55);
    EXPECT_EQ(readLe16(info + 156), 10);
    EXPECT_EQ(readLe16(info + 158), 1);
    EXPECT_EQ(readLe16(info + 160), 4);
    EXPECT_EQ(readLe16(info + 164), 262);
    EXPECT_EQ(std::memcmp(info + 166 + 3 * 44, "MA(P,20)", 8), 0);
    EXPECT_EQ(readLe16(info + 166 + 3 * 44 + 42), 0x1234);
    EXPECT_EQ(readLe16(info + 518 + 2 * 8 + 6), 0xBEEF);
    EXPECT_EQ(readLe32(info + 550), 1000u);
    EXPECT_EQ(readLe32(info + 554), 50000u);
}

TEST(ObjectFile, InfoRoundTripsByteForByte) {
    uint8_t raw[OBJECT_INFO_SIZE];
    for (size_t i = 0; i < sizeof raw; i++) raw[i] = uint8_t(i * 7 + 3);
    ObjectInfo info;
    decodeObjectInfo(raw, OBJECT_VERSION_160, &info);
    uint8_t back[OBJECT_INFO_SIZE];
    encodeObjectInfo(info, back);
    EXPECT_EQ(std::memcmp(raw, back, sizeof raw), 0);
}

TEST(ObjectFile, OldVersionInfoOffsets) {
    uint8_t raw[OBJECT_INFO_SIZE_V100] = {};
    std::strcpy(reinterpret_cast<char*>(raw), "Old object");
    raw[144] = 1;
    raw[150] = 11;
    raw[157] = 3;
    writeLe16(raw + 158, 25);
    writeLe16(raw + 160, 1);
    writeLe32(raw + 264, 111);
    writeLe32(raw + 268, 222);
    ObjectInfo info;
    decodeObjectInfo(raw, OBJECT_VERSION_100, &info);
    EXPECT_STREQ(info.description, "Old object");
    EXPECT_EQ(info.type, 1);
    EXPECT_EQ(info.precisionBits, 11);
    EXPECT_EQ(info.decimalsShown, 3);
    EXPECT_EQ(info.warnDifference, 25);
    EXPECT_EQ(info.displayFlags, 1);
    EXPECT_EQ(info.warnBelow, 111u);
    EXPECT_EQ(info.warnAbove, 222u);
}

TEST(ObjectFile, ReaderFindsLabelsPricesAndLastPrice) {
    std::vector<DateLabelEntry> labels = {{"Ex-dividend", packDate(1995, 12, 12)},
                                          {"Last day", packDate(1995, 12, 15)}};
    std::vector<Price> prices = {100, 200, PRICE_NT, 400, 500, PRICE_NA, PRICE_EMPTY};
    TempObject t(makeFile(labels, prices));
    ObjectFileHead head;
    ASSERT_EQ(readObjectFileHead(t.fd, &head), OBJECT_OK);
    EXPECT_EQ(head.labelCount, 2);
    EXPECT_EQ(head.priceCount, 7u);
    EXPECT_EQ(calendarDate(head.firstPos), packDate(1995, 12, 11));
    EXPECT_STREQ(head.info.description, "Koninklijke Ahold N.V.");
    uint32_t k;
    Price p;
    ASSERT_TRUE(findLastPrice(t.fd, head, &k, &p));
    EXPECT_EQ(k, 4u);
    EXPECT_EQ(p, 500u);
    DateLabelEntry l;
    ASSERT_TRUE(findDateLabel(head, calendarDate(head.firstPos + CalendarPos(k)), &l));
    EXPECT_STREQ(l.text, "Last day");
    EXPECT_FALSE(findDateLabel(head, packDate(1995, 12, 13), &l));
    ASSERT_TRUE(readObjectPrice(t.fd, head, 2, &p));
    EXPECT_EQ(p, PRICE_NT);
    EXPECT_FALSE(readObjectPrice(t.fd, head, 7, &p));
}

TEST(ObjectFile, AllMarkersHaveNoLastPriceAndExtraBytesAreIgnored) {
    std::vector<uint8_t> f = makeFile({}, {PRICE_NA, PRICE_NT, PRICE_EMPTY});
    f.push_back(0x12);
    f.push_back(0x34);
    TempObject t(f);
    ObjectFileHead head;
    ASSERT_EQ(readObjectFileHead(t.fd, &head), OBJECT_OK);
    EXPECT_EQ(head.priceCount, 3u);
    uint32_t k;
    Price p;
    EXPECT_FALSE(findLastPrice(t.fd, head, &k, &p));
}

TEST(ObjectFile, MalformedFilesAreRefused) {
    std::vector<uint8_t> good = makeFile({{"Label", packDate(1995, 12, 11)}}, {1, 2, 3});
    struct Case {
        const char* what;
        void (*damage)(std::vector<uint8_t>&);
        ObjectFileStatus expect;
    } cases[] = {
        {"empty", [](std::vector<uint8_t>& f) { f.clear(); }, OBJECT_TRUNCATED},
        {"magic", [](std::vector<uint8_t>& f) { f[0] = 'X'; }, OBJECT_NOT_OBJECT_FILE},
        {"cut in header", [](std::vector<uint8_t>& f) { f.resize(10); }, OBJECT_TRUNCATED},
        {"cut in info", [](std::vector<uint8_t>& f) { f.resize(300); }, OBJECT_TRUNCATED},
        {"offset past end", [](std::vector<uint8_t>& f) { writeLe32(&f[12], 0xFFFFFFF0); }, OBJECT_TRUNCATED},
        {"offset inside info", [](std::vector<uint8_t>& f) { writeLe32(&f[12], 100); }, OBJECT_BAD_LAYOUT},
        {"info too small", [](std::vector<uint8_t>& f) { writeLe16(&f[16], 200); }, OBJECT_BAD_LAYOUT},
        {"info absurd", [](std::vector<uint8_t>& f) { writeLe16(&f[16], 0xFFFF); }, OBJECT_BAD_LAYOUT},
        {"label size 0", [](std::vector<uint8_t>& f) { f[18] = 0; }, OBJECT_BAD_LAYOUT},
        {"no label end", [](std::vector<uint8_t>& f) { f[577 + 23] = 'x'; }, OBJECT_NO_LABEL_END},
        {"label size absurd", [](std::vector<uint8_t>& f) { f[18] = 255; }, OBJECT_NO_LABEL_END},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> f = good;
        c.damage(f);
        TempObject t(f);
        ObjectFileHead head;
        EXPECT_EQ(readObjectFileHead(t.fd, &head), c.expect) << c.what;
    }
}

TEST(ObjectFileLayout, LabelRecordsAndPriceOffsetsFollowTheHeader) {
    EXPECT_EQ(labelRecordSize(LABEL_TEXT_SIZE), 23u);
    EXPECT_EQ(labelRecordSize(8), 11u) << "a file with shorter label texts";
    ObjectFileHeader h = makeObjectHeader(0x3021, 8, 2);
    EXPECT_EQ(labelAreaOffset(h), OBJECT_HEADER_SIZE + OBJECT_INFO_SIZE);
    EXPECT_EQ(h.priceOffset, labelAreaOffset(h) + 2 * LABEL_RECORD_SIZE + 1) << "two labels and the end byte";
    EXPECT_EQ(priceOffsetOfDay(h, 0), h.priceOffset);
    EXPECT_EQ(priceOffsetOfDay(h, 5), h.priceOffset + 20u);
    EXPECT_EQ(objectPriceCount(h, priceOffsetOfDay(h, 5) + 3), 5u) << "a partial price is no price";
    EXPECT_EQ(objectFileSize(2, 5), size_t(priceOffsetOfDay(h, 5)));
}
