// The factory defaults of the configuration record, field by field and as a whole.
#include <cstring>

#include "startup/config_defaults.h"
#include "startup/factory_table.h"
#include "startup/startup_host.h"

namespace {

uint32_t fieldValue(const uint8_t* r, const FactoryField& f) {
    switch (f.kind) {
    case FIELD_BYTE: return r[f.offset];
    case FIELD_WORD: return uint32_t(r[f.offset] | (r[f.offset + 1] << 8));
    case FIELD_LONG: return uint32_t(r[f.offset] | (r[f.offset + 1] << 8) | (r[f.offset + 2] << 16)) | (uint32_t(r[f.offset + 3]) << 24);
    default: return 0;
    }
}

class FactoryDefaults : public StartupHostTest {};

TEST_F(FactoryDefaults, EveryFieldHasItsFactoryValue) {
    std::memset(hb->config.bytes, 0xA5, CONFIG_RECORD_SIZE);  // nothing of before may stay
    applyFactoryDefaults(hb);
    const uint8_t* r = hb->config.bytes;
    for (const FactoryField& f : factoryFields()) {
        SCOPED_TRACE(std::string(f.name) + " at " + std::to_string(f.offset));
        if (f.kind == FIELD_TEXT) {
            std::string want = std::strcmp(f.text, "<program>") == 0 ? "C:\\TQ" : f.text;
            std::string got(reinterpret_cast<const char*>(r + f.offset), strnlen(reinterpret_cast<const char*>(r + f.offset), f.width));
            EXPECT_EQ(got, want);
            for (size_t i = want.size(); i < f.width; i++) EXPECT_EQ(r[f.offset + i], 0) << "padding byte " << i;
        } else {
            EXPECT_EQ(fieldValue(r, f), f.value);
        }
    }
}

TEST_F(FactoryDefaults, WholeRecordMatchesTheTable) {
    std::memset(hb->config.bytes, 0xFF, CONFIG_RECORD_SIZE);
    applyFactoryDefaults(hb);
    std::vector<uint8_t> want = factoryRecord("C:\\TQ");
    std::vector<uint8_t> got(hb->config.bytes, hb->config.bytes + CONFIG_RECORD_SIZE);
    for (size_t i = 0; i < want.size(); i++) ASSERT_EQ(got[i], want[i]) << "byte " << i;
}

TEST_F(FactoryDefaults, PathsFollowTheProgramDirectoryAndStateBitIsSet) {
    std::strcpy(hb->programDirectory, "D:\\PROGRAMS\\TESQUA");
    hb->stateWord = 0;
    applyFactoryDefaults(hb);
    EXPECT_EQ(factoryRecord("D:\\PROGRAMS\\TESQUA"), std::vector<uint8_t>(hb->config.bytes, hb->config.bytes + CONFIG_RECORD_SIZE));
    EXPECT_TRUE(hb->stateWord & STATE_FACTORY_DEFAULTS);
}

struct FormatCase {
    int index;
    unsigned weekday, day, month, year, order;
    char separator;
    bool flag;
};

TEST_F(FactoryDefaults, DateFormatsDecodeAsDocumented) {
    applyFactoryDefaults(hb);
    const FormatCase cases[] = {
        {DATE_FORMAT_GENERAL, DATE_WEEKDAY_SHORT, DATE_DAY_TWO_DIGITS, DATE_MONTH_TWO_DIGITS, DATE_YEAR_TWO_DIGITS, DATE_ORDER_DMY, '/', true},
        {DATE_FORMAT_GRAPH_DAY, DATE_WEEKDAY_FULL, DATE_DAY_NONE, DATE_MONTH_NONE, DATE_YEAR_NONE, DATE_ORDER_DMY, 0, false},
        {DATE_FORMAT_GRAPH_WEEK, DATE_WEEKDAY_NONE, DATE_DAY_TWO_DIGITS, DATE_MONTH_TWO_DIGITS, DATE_YEAR_TWO_DIGITS, DATE_ORDER_DMY, '/', false},
        {DATE_FORMAT_GRAPH_MONTH, DATE_WEEKDAY_NONE, DATE_DAY_NONE, DATE_MONTH_SHORT, DATE_YEAR_NONE, DATE_ORDER_DMY, 0, false},
        {DATE_FORMAT_GRAPH_YEAR, DATE_WEEKDAY_NONE, DATE_DAY_NONE, DATE_MONTH_NONE, DATE_YEAR_TWO_DIGITS, DATE_ORDER_DMY, '/', false},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.index);
        DateFormatPair p = configDateFormat(hb->config, c.index);
        EXPECT_EQ(dateFormatWeekday(p), c.weekday);
        EXPECT_EQ(dateFormatDay(p), c.day);
        EXPECT_EQ(dateFormatMonth(p), c.month);
        EXPECT_EQ(dateFormatYear(p), c.year);
        EXPECT_EQ(dateFormatOrder(p), c.order);
        EXPECT_EQ(dateFormatSeparator(p), c.separator);
        EXPECT_EQ(dateFormatFlag(p), c.flag);
    }
}

TEST_F(FactoryDefaults, DefaultObjectDecodesThroughTheObjectCodec) {
    applyFactoryDefaults(hb);
    ObjectInfo info;
    configDefaultObject(hb->config, &info);
    EXPECT_STREQ(info.currency, "f");
    EXPECT_EQ(info.precisionBits, 8);
    EXPECT_EQ(info.decimalsShown, 2);
    EXPECT_EQ(info.warnDifference, 5);
    EXPECT_EQ(info.graphFirstDate, hb->calendar[0]);
    EXPECT_STREQ(reinterpret_cast<const char*>(info.graphLines[0].formula), "PRICE(CUROBJ())");
    EXPECT_TRUE(info.graphLines[0].format & 0x0008);
    for (size_t i = 1; i < GRAPH_LINE_COUNT; i++) {
        EXPECT_EQ(info.graphLines[i].formula[0], 0);
        EXPECT_FALSE(info.graphLines[i].format & 0x0008);
    }
}

}  // namespace
