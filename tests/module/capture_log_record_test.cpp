#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "module/capture_log_record.h"

namespace {

std::string bytesOf(const uint8_t* p) { return std::string(reinterpret_cast<const char*>(p), CAPTURE_LOG_RECORD_SIZE); }

// A record from its 73 text bytes (padded with blanks) and CR LF.
void rawRecord(const char* text, uint8_t out[CAPTURE_LOG_RECORD_SIZE]) {
    std::memset(out, ' ', CAPTURE_LOG_RECORD_SIZE);
    std::memcpy(out, text, std::strlen(text));
    out[73] = '\r';
    out[74] = '\n';
}

CaptureLogRecord makeRecord(char cls, uint8_t code, uint16_t date, uint16_t time, const char* args) {
    CaptureLogRecord r{};
    r.messageClass = cls;
    r.code = code;
    r.date = date;
    r.time = time;
    std::strcpy(r.args, args);
    return r;
}

TEST(CaptureLogRecord, WritesTheDocumentedBytes) {
    CaptureLogRecord r = makeRecord('?', 0, 23198, 40000, "ABN 13.00 12.50");
    uint8_t out[CAPTURE_LOG_RECORD_SIZE];
    EXPECT_TRUE(encodeCaptureLogRecord(r, out));
    std::string expected = "?00 23198 40000ABN 13.00 12.50";
    expected.resize(73, ' ');
    expected += "\r\n";
    EXPECT_EQ(bytesOf(out), expected);
}

TEST(CaptureLogRecord, ShortNumbersArePaddedWithinTheirField) {
    CaptureLogRecord r = makeRecord('~', 2, 5, 0, "");
    uint8_t out[CAPTURE_LOG_RECORD_SIZE];
    EXPECT_TRUE(encodeCaptureLogRecord(r, out));
    EXPECT_EQ(bytesOf(out).substr(0, 16), "~02 5 0         ");
    EXPECT_EQ(out[15], ' ');
}

TEST(CaptureLogRecord, WhatIsWrittenReadsBackTheSame) {
    const CaptureLogRecord cases[] = {
        makeRecord('!', 8, 65535, 65535, "NL3 101 2"),
        makeRecord('~', 99, 0, 0, "ABCDEFGHIJKL NL3 101 ABN 13.00 12.50"),
        makeRecord('~', 10, 1, 1, "X"),
        makeRecord('!', 10, 23198, 12345, ""),
        makeRecord('?', 4, 23198, 1, std::string(58, 'x').c_str()),
    };
    for (const CaptureLogRecord& r : cases) {
        uint8_t out[CAPTURE_LOG_RECORD_SIZE];
        ASSERT_TRUE(encodeCaptureLogRecord(r, out)) << r.args;
        CaptureLogRecord back;
        ASSERT_TRUE(decodeCaptureLogRecord(out, &back)) << r.args;
        EXPECT_EQ(back.messageClass, r.messageClass);
        EXPECT_EQ(back.code, r.code);
        EXPECT_EQ(back.date, r.date);
        EXPECT_EQ(back.time, r.time);
        EXPECT_STREQ(back.args, r.args);
    }
}

TEST(CaptureLogRecord, WhatCannotBeWrittenAsItIsIsReported) {
    uint8_t out[CAPTURE_LOG_RECORD_SIZE];
    CaptureLogRecord code = makeRecord('!', 100, 1, 1, "X");
    EXPECT_FALSE(encodeCaptureLogRecord(code, out));
    CaptureLogRecord back;
    EXPECT_FALSE(decodeCaptureLogRecord(out, &back)) << "a code that does not fit is left blank";
    EXPECT_EQ(out[1], ' ');

    CaptureLogRecord longArgs{};
    longArgs.messageClass = '~';
    std::memset(longArgs.args, 'y', sizeof longArgs.args);  // not even terminated
    EXPECT_FALSE(encodeCaptureLogRecord(longArgs, out));
    EXPECT_EQ(bytesOf(out).substr(15, 58), std::string(58, 'y'));
    EXPECT_EQ(bytesOf(out).substr(73), "\r\n");
}

TEST(CaptureLogRecord, ReadsEachFieldWithinItsBytes) {
    struct Case {
        const char* text;
        bool ok;
        char cls;
        uint8_t code;
        uint16_t date, time;
        const char* args;
    };
    const Case cases[] = {
        {"!00 23198 40000C:\\X.TQO", true, '!', 0, 23198, 40000, "C:\\X.TQO"},
        {"! 5 1 2", true, '!', 5, 1, 2, ""},
        {"!5  1 2", true, '!', 5, 1, 2, ""},
        {"~99    12    34A B  C", true, '~', 99, 12, 34, "A B  C"},
        // The time token fills the field to byte 14; the argument right after it is not part of it.
        {"~01 12345 54321ABC DEF", true, '~', 1, 12345, 54321, "ABC DEF"},
        {"x00 1 2", false, 'x', 0, 1, 2, ""},
        {"!   1 2 A", false, '!', 0, 1, 2, ""},
        {"!ab 1 2", false, '!', 0, 1, 2, ""},
        {"!00 65536 2", false, '!', 0, 0, 2, ""},
        {"!00 1", false, '!', 0, 1, 0, ""},
        {"!00 1x 2", false, '!', 0, 0, 2, ""},
        {"!00", false, '!', 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        uint8_t in[CAPTURE_LOG_RECORD_SIZE];
        rawRecord(c.text, in);
        CaptureLogRecord r;
        EXPECT_EQ(decodeCaptureLogRecord(in, &r), c.ok) << c.text;
        EXPECT_EQ(r.messageClass, c.cls) << c.text;
        EXPECT_EQ(r.code, c.code) << c.text;
        EXPECT_EQ(r.date, c.date) << c.text;
        EXPECT_EQ(r.time, c.time) << c.text;
        EXPECT_STREQ(r.args, c.args) << c.text;
    }
}

TEST(CaptureLogRecord, ArgumentsStopAtANulAndShowOnlyText) {
    uint8_t in[CAPTURE_LOG_RECORD_SIZE];
    rawRecord("!00 1 2", in);
    std::memcpy(in + 15, "AB\x07" "C\xff" "D", 6);
    CaptureLogRecord r;
    EXPECT_TRUE(decodeCaptureLogRecord(in, &r));
    EXPECT_STREQ(r.args, "AB?C?D");
    in[17] = 0;
    decodeCaptureLogRecord(in, &r);
    EXPECT_STREQ(r.args, "AB");
    // Nothing past byte 72 is read, whatever the line end holds.
    std::memset(in + 15, 'z', 60);
    decodeCaptureLogRecord(in, &r);
    EXPECT_EQ(std::string(r.args), std::string(58, 'z'));
}

TEST(CaptureLogRecord, DateAndTimeTokensAsTheyStand) {
    struct Case {
        const char* text;
        const char* date;
        const char* time;
    };
    const Case cases[] = {
        {"!00 23198 40000", "23198", "40000"},
        {"!00   12x    9", "12x", "9"},
        {"!00 99999999999X", "99999999999", ""},
        {"!00", "", ""},
        {"!00 \x01\x02 3", "??", "3"},
    };
    for (const Case& c : cases) {
        uint8_t in[CAPTURE_LOG_RECORD_SIZE];
        rawRecord(c.text, in);
        char date[CAPTURE_LOG_NUMBER_TEXT_SIZE], time[CAPTURE_LOG_NUMBER_TEXT_SIZE];
        captureLogDateTimeTokens(in, date, time);
        EXPECT_STREQ(date, c.date) << c.text;
        EXPECT_STREQ(time, c.time) << c.text;
    }
}

TEST(CaptureLogRecord, ArgumentTokens) {
    CaptureLogRecord r{};
    const char* tokens[] = {"NL3", "101", "2"};
    ASSERT_TRUE(setCaptureLogArguments(&r, tokens, 3));
    EXPECT_STREQ(r.args, "NL3 101 2");
    char out[8];
    EXPECT_TRUE(captureLogArgument("  NL3   101 2 ", 1, out, sizeof out));
    EXPECT_STREQ(out, "101");
    EXPECT_TRUE(captureLogArgument("ABCDEFGHIJ", 0, out, sizeof out));
    EXPECT_STREQ(out, "ABCDEFG") << "cut to the buffer";
    EXPECT_FALSE(captureLogArgument("NL3 101", 2, out, sizeof out));
    EXPECT_STREQ(out, "");
    EXPECT_FALSE(captureLogArgument("", 0, out, sizeof out));

    const char* blank[] = {"A B"};
    EXPECT_FALSE(setCaptureLogArguments(&r, blank, 1));
    EXPECT_STREQ(r.args, "");
    const char* empty[] = {"A", ""};
    EXPECT_FALSE(setCaptureLogArguments(&r, empty, 2));
    const char* control[] = {"A\tB"};
    EXPECT_FALSE(setCaptureLogArguments(&r, control, 1));
    std::string fits(57, 'a');
    const char* exact[] = {fits.c_str(), "b"};
    EXPECT_FALSE(setCaptureLogArguments(&r, exact, 2)) << "57 + blank + 1 is 59";
    std::string fits56(56, 'a');
    const char* full[] = {fits56.c_str(), "b"};
    EXPECT_TRUE(setCaptureLogArguments(&r, full, 2));
    EXPECT_EQ(std::strlen(r.args), 58u);
}

TEST(CaptureLogRecord, WholeRecordsOnly) {
    EXPECT_EQ(captureLogRecordCount(0), 0);
    EXPECT_EQ(captureLogRecordCount(-1), 0);
    EXPECT_EQ(captureLogRecordCount(74), 0);
    EXPECT_EQ(captureLogRecordCount(75), 1);
    EXPECT_EQ(captureLogRecordCount(149), 1);
    EXPECT_EQ(captureLogRecordCount(150), 2);
}

TEST(CaptureLogRecord, LogPathHasNoDoubledBackslash) {
    struct Case {
        const char* directory;
        const char* path;
    };
    const Case cases[] = {
        {"C:\\", "C:\\TQRTPP.LOG"},
        {"C:\\LOGS", "C:\\LOGS\\TQRTPP.LOG"},
        {"C:\\LOGS\\", "C:\\LOGS\\TQRTPP.LOG"},
        {"D:", "D:\\TQRTPP.LOG"},
    };
    for (const Case& c : cases) {
        ConfigRecord config{};
        setConfigLogDirectory(config, c.directory);
        char path[80];
        captureLogPath(config, path, sizeof path);
        EXPECT_STREQ(path, c.path) << c.directory;
    }
}

}  // namespace
