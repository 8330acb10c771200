#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "module/config_file_codec.h"
#include "module/config_record.h"

TEST(ConfigRecord, FieldsSitAtTheirOffsets) {
    ConfigRecord c{};
    setConfigTunerPrinterPort(c, 2);
    setConfigScreenSaverDelay(c, 5);
    setConfigDoubleClickInterval(c, 7);
    setConfigOpenFileKind(c, 1);
    setConfigLogLevels(c, 7);
    setConfigTimeFormat(c, 1);
    setConfigTeletextHardware(c, 2);
    setConfigSetTimeFromTeletext(c, 1);
    setConfigTuningHardware(c, 130);
    setConfigLogKeepLines(c, 1000);
    setConfigOpenPeriodLength(c, 2000);
    setConfigNewObjectLength(c, 5);
    setConfigOptionWord604(c, 2593);
    EXPECT_EQ(c.bytes[0], 2);
    EXPECT_EQ(c.bytes[62], 5);
    EXPECT_EQ(c.bytes[185], 7);
    EXPECT_EQ(c.bytes[308], 1);
    EXPECT_EQ(c.bytes[346], 7);
    EXPECT_EQ(c.bytes[408], 1);
    EXPECT_EQ(c.bytes[499], 2);
    EXPECT_EQ(c.bytes[590], 1);
    EXPECT_EQ(c.bytes[600], 130);
    EXPECT_EQ(c.bytes[608] | (c.bytes[609] << 8), 1000);
    EXPECT_EQ(c.bytes[614] | (c.bytes[615] << 8), 2000);
    EXPECT_EQ(c.bytes[1236] | (c.bytes[1237] << 8), 5);
    EXPECT_EQ(c.bytes[604] | (c.bytes[605] << 8), 2593);
}

TEST(ConfigRecord, PathFieldsReachToTheNextField) {
    ConfigRecord c{};
    std::memset(c.bytes, 0x55, sizeof c.bytes);
    setConfigExportDirectory(c, "C:\\TQ");
    EXPECT_STREQ(configExportDirectory(c), "C:\\TQ");
    EXPECT_EQ(c.bytes[62], 0x55);  // the screen saver delay is untouched
    std::string longPath(100, 'X');
    setConfigTempDirectory(c, longPath.c_str());
    char out[CONFIG_PATH_SIZE];
    copyConfigTempDirectory(c, out);
    EXPECT_EQ(std::strlen(out), CONFIG_PATH_SIZE - 1);
    EXPECT_EQ(c.bytes[408], 0x55);  // the time format is untouched
    setConfigPrinterPort(c, "COM2");
    EXPECT_EQ(std::memcmp(c.bytes + 309, "COM2\0", 5), 0);
    setConfigTimeChannel(c, "NL3");
    EXPECT_STREQ(configTimeChannel(c), "NL3");
}

TEST(ConfigRecord, BitsOfTheOptionWords) {
    ConfigRecord c{};
    setConfigArrangeIcons(c, 2);
    setConfigCursorBlink(c, 1);
    setConfigAlertBeep(c, 1);
    setConfigCreateBackups(c, 0);
    setConfigCursorBlinkRate(c, 3);
    EXPECT_EQ(configDesktopOptions(c), 2 | 4 | 8 | (3 << 5));
    setConfigTrashPosition(c, 3);
    setConfigMenuSelection(c, 2);
    setConfigOpenPeriodEndsToday(c, 1);
    EXPECT_EQ(configOpenOptions(c), (3 << 6) | (2 << 1) | 1);
    setConfigTrashPosition(c, 2);
    EXPECT_EQ(configTrashPosition(c), 2u);
    EXPECT_EQ(configMenuSelection(c), 2u);
    setConfigTrimLogAtStart(c, 1);
    setConfigSaverNeverCorner(c, 2);
    EXPECT_EQ(configEnvironmentOptions(c), (1 << 8) | (2 << 3));
    setConfigSaverNeverCorner(c, 7);  // too wide: only the field's two bits change
    EXPECT_EQ(configEnvironmentOptions(c), (1 << 8) | (3 << 3));
}

TEST(ConfigRecord, ChannelTablesAndFrequencies) {
    ConfigRecord c{};
    const char* names[] = {"NL3", "ARD_ZDF", "BBC2", "BRT1", "TV5", "CNN"};
    for (int i = 0; i < 6; i++) EXPECT_TRUE(setConfigChannelName(c, i, names[i]));
    EXPECT_TRUE(setConfigChannelRecognition(c, 2, "CEEFAX"));
    EXPECT_STREQ(reinterpret_cast<char*>(c.bytes + 409 + 9), "ARD_ZDF");
    EXPECT_STREQ(reinterpret_cast<char*>(c.bytes + 500 + 18), "CEEFAX");
    EXPECT_STREQ(configChannelName(c, 5), "CNN");
    EXPECT_FALSE(setConfigChannelName(c, 10, "X"));
    EXPECT_EQ(configChannelName(c, -1), nullptr);
    EXPECT_TRUE(setConfigChannelFrequency(c, 9, 0x12345678));
    EXPECT_EQ(c.bytes[618 + 36], 0x78);
    EXPECT_EQ(configChannelFrequency(c, 9), 0x12345678u);
}

TEST(ConfigRecord, DateFormatPairs) {
    ConfigRecord c{};
    DateFormatPair general = makeDateFormat(DATE_WEEKDAY_SHORT, DATE_DAY_TWO_DIGITS, DATE_MONTH_TWO_DIGITS,
                                            DATE_YEAR_TWO_DIGITS, DATE_ORDER_DMY, '/', true);
    EXPECT_TRUE(setConfigDateFormat(c, DATE_FORMAT_GENERAL, general));
    EXPECT_TRUE(setConfigDateFormat(c, DATE_FORMAT_GRAPH_YEAR, {0x0123, 0x002F}));
    EXPECT_EQ(c.bytes[658 + 16], 0x23);
    EXPECT_EQ(c.bytes[658 + 18], 0x2F);
    DateFormatPair back = configDateFormat(c, DATE_FORMAT_GENERAL);
    EXPECT_EQ(dateFormatWeekday(back), DATE_WEEKDAY_SHORT);
    EXPECT_EQ(dateFormatDay(back), DATE_DAY_TWO_DIGITS);
    EXPECT_EQ(dateFormatMonth(back), DATE_MONTH_TWO_DIGITS);
    EXPECT_EQ(dateFormatYear(back), DATE_YEAR_TWO_DIGITS);
    EXPECT_EQ(dateFormatOrder(back), DATE_ORDER_DMY);
    EXPECT_EQ(dateFormatSeparator(back), '/');
    EXPECT_TRUE(dateFormatFlag(back));
    EXPECT_EQ(back.word0, 0x0000 | (1 << 2) | (1 << 4) | (0 << 7) | (1 << 9));
    EXPECT_FALSE(setConfigDateFormat(c, 5, general));
}

TEST(ConfigRecord, DefaultObjectThroughTheObjectCodec) {
    ConfigRecord c{};
    ObjectInfo info{};
    std::strcpy(info.currency, "f");
    info.precisionBits = 8;
    info.decimalsShown = 2;
    info.warnDifference = 5;
    std::strcpy(reinterpret_cast<char*>(info.graphLines[0].formula), "PRICE(CUROBJ())");
    setConfigDefaultObject(c, info);
    EXPECT_EQ(c.bytes[678 + 150], 8);
    EXPECT_EQ(c.bytes[678 + 145], 'f');
    ObjectInfo back{};
    configDefaultObject(c, &back);
    EXPECT_STREQ(back.currency, "f");
    EXPECT_EQ(back.decimalsShown, 2);
    EXPECT_EQ(back.warnDifference, 5);
    EXPECT_STREQ(reinterpret_cast<char*>(back.graphLines[0].formula), "PRICE(CUROBJ())");
    EXPECT_EQ(c.bytes[1236], 0);  // the period length after the description is untouched
}

TEST(ConfigRecordText, AFullFieldWithoutTerminatorStaysInsideTheCallersBuffer) {
    // Every text field filled to its width with no terminator; each is read into a buffer of
    // exactly that width, followed by a guard that must stay untouched.
    struct Field {
        const char* name;
        size_t offset, width;
        void (*copy)(const ConfigRecord&, char*);
    };
    const Field fields[] = {
        {"temporary", CFG_TEMP_DIRECTORY, CONFIG_PATH_SIZE, copyConfigTempDirectory},
        {"objects", CFG_OBJECTS_DIRECTORY, CONFIG_PATH_SIZE, copyConfigObjectsDirectory},
        {"sets", CFG_SETS_DIRECTORY, CONFIG_PATH_SIZE, copyConfigSetsDirectory},
        {"log", CFG_LOG_DIRECTORY, CONFIG_PATH_SIZE, copyConfigLogDirectory},
        {"export", CFG_EXPORT_DIRECTORY, CONFIG_PATH_SIZE, copyConfigExportDirectory},
        {"import", CFG_IMPORT_DIRECTORY, CONFIG_PATH_SIZE, copyConfigImportDirectory},
        {"printer port", CFG_PRINTER_PORT, CONFIG_PRINTER_PORT_SIZE, copyConfigPrinterPort},
        {"printer setup", CFG_PRINTER_SETUP, CONFIG_PRINTER_SETUP_SIZE, copyConfigPrinterSetup},
        {"time channel", CFG_TIME_CHANNEL, CONFIG_CHANNEL_NAME_SIZE, copyConfigTimeChannel},
    };
    for (const Field& f : fields) {
        SCOPED_TRACE(f.name);
        ConfigRecord c;
        std::memset(c.bytes, 0, sizeof c.bytes);
        std::memset(c.bytes + f.offset, 'A', f.width);
        std::vector<char> buffer(f.width + 1, '#');
        f.copy(c, buffer.data());
        EXPECT_EQ(buffer[f.width], '#') << "a byte past the buffer was written";
        EXPECT_EQ(std::string(buffer.data()), std::string(f.width - 1, 'A')) << "cut by one, terminated inside";
    }
}

TEST(ConfigurationFile, DecodesWhatItEncodesAndNothingElse) {
    ConfigRecord record{};
    for (size_t i = 0; i < CONFIG_RECORD_SIZE; i++) record.bytes[i] = uint8_t(i * 7);
    uint8_t file[CONFIG_FILE_SIZE];
    encodeConfigurationFile(record, file);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(file), 10), "TQCFG02.10");
    ConfigRecord back{};
    ASSERT_TRUE(decodeConfigurationFile(file, sizeof file, &back));
    EXPECT_EQ(std::memcmp(back.bytes, record.bytes, CONFIG_RECORD_SIZE), 0);

    struct Case {
        const char* what;
        size_t size;
        size_t damagedAt;  // SIZE_MAX: none
    };
    const Case refused[] = {
        {"one byte short", CONFIG_FILE_SIZE - 1, SIZE_MAX},
        {"empty", 0, SIZE_MAX},
        {"another version", CONFIG_FILE_SIZE, 6},
    };
    for (const Case& c : refused) {
        uint8_t copy[CONFIG_FILE_SIZE + 1];
        std::memcpy(copy, file, sizeof file);
        if (c.damagedAt != SIZE_MAX) copy[c.damagedAt] = '9';
        ConfigRecord untouched{};
        EXPECT_FALSE(decodeConfigurationFile(copy, c.size, &untouched)) << c.what;
        EXPECT_EQ(untouched.bytes[1], 0) << c.what;
    }
    uint8_t leadIn[CONFIG_FILE_SIZE];
    std::memcpy(leadIn, file, sizeof file);
    leadIn[0] = 'x';
    EXPECT_TRUE(decodeConfigurationFile(leadIn, sizeof leadIn, &back)) << "the lead-in is the writer's own";
}
