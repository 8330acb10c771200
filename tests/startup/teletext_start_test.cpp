// The teletext steps of start-up: driver, tuner bit, channel selection and the clock.
#include <cstring>

#include "startup/config_defaults.h"
#include "startup/startup_host.h"
#include "startup/teletext_start.h"

namespace {

class TeletextStart : public StartupHostTest {
protected:
    void SetUp() override {
        StartupHostTest::SetUp();
        applyFactoryDefaults(hb);
    }
    // A header row of 40 characters with the source name at 8 and the time at 24, 27, 30.
    void setHeader(const char* source, const char* time) {
        char row[41];
        std::snprintf(row, sizeof row, "P100    %-16s%-8s        ", source, time);
        std::memcpy(hb->teletextHeader, row, 41);
    }
};

TEST_F(TeletextStart, TheHardwareSettingNamesTheDriver) {
    EXPECT_EQ(teletextDriverName(0), nullptr);
    EXPECT_STREQ(teletextDriverName(1), "KEYWORD.DRV");
    EXPECT_STREQ(teletextDriverName(2), "TEL!TEXT.DRV");
    EXPECT_EQ(teletextDriverName(3), nullptr);
    for (int hw : {0, 1, 2}) {
        log.drivers.clear();
        setConfigTeletextHardware(hb->config, uint8_t(hw));
        startTeletext(hb);
        std::vector<std::string> want;
        if (hw != 0) want.push_back(teletextDriverName(uint8_t(hw)));
        EXPECT_EQ(log.drivers, want);
    }
}

struct TunerCase {
    uint8_t tuning;
    uint16_t state;
    bool tunerBit;
    bool selects;
};

TEST_F(TeletextStart, TheTunerBitAndTheChannelSelection) {
    const TunerCase cases[] = {
        {0, STATE_TELETEXT_AVAILABLE, false, false},
        {1, 0, true, false},
        {1, STATE_TELETEXT_AVAILABLE, true, true},
        {130, STATE_TELETEXT_AVAILABLE, true, true},
        {131, STATE_TELETEXT_AVAILABLE | STATE_NO_CHANNEL_SELECT, true, false},
    };
    for (const TunerCase& c : cases) {
        SCOPED_TRACE(int(c.tuning));
        log.channelSelections = 0;
        hb->stateWord = c.state;
        setConfigTuningHardware(hb->config, c.tuning);
        startTeletext(hb);
        EXPECT_EQ((hb->stateWord & STATE_TUNER_PRESENT) != 0, c.tunerBit);
        EXPECT_EQ(log.channelSelections, c.selects ? 1 : 0);
    }
}

struct ClockCase {
    const char* name;
    const char* timeChannel;
    const char* source;  // in the header
    const char* time;
    bool option;
    bool teletext;
    bool sets;
};

TEST_F(TeletextStart, TheClockIsSetOnlyFromTheConfiguredChannelsHeader) {
    const ClockCase cases[] = {
        {"NL3 header", "NL3", "NOS-TT", "21:47:05", true, true, true},
        {"another known channel", "CNN", "CNNTEXT", "08:00:59", true, true, true},
        {"channel not among the names", "RTL4", "NOS-TT", "21:47:05", true, true, false},
        {"names compare exactly", "nl3", "NOS-TT", "21:47:05", true, true, false},
        {"header of another channel", "NL3", "CEEFAX", "21:47:05", true, true, false},
        {"option off", "NL3", "NOS-TT", "21:47:05", false, true, false},
        {"no teletext", "NL3", "NOS-TT", "21:47:05", true, false, false},
        {"no digits", "NL3", "NOS-TT", "21:4x:05", true, true, false},
        {"no such hour", "NL3", "NOS-TT", "25:00:00", true, true, false},
        {"empty time channel", "", "NOS-TT", "21:47:05", true, true, false},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.timeSets = 0;
        setConfigTimeChannel(hb->config, c.timeChannel);
        setConfigSetTimeFromTeletext(hb->config, c.option ? 1 : 0);
        hb->stateWord = c.teletext ? STATE_TELETEXT_AVAILABLE : 0;
        setHeader(c.source, c.time);
        EXPECT_EQ(setClockFromTeletext(hb), c.sets);
        EXPECT_EQ(log.timeSets, c.sets ? 1 : 0);
    }
    setConfigTimeChannel(hb->config, "NL3");
    setConfigSetTimeFromTeletext(hb->config, 1);
    hb->stateWord = STATE_TELETEXT_AVAILABLE;
    setHeader("NOS-TT", "21:47:05");
    ASSERT_TRUE(setClockFromTeletext(hb));
    EXPECT_EQ(log.hours, 21);
    EXPECT_EQ(log.minutes, 47);
    EXPECT_EQ(log.seconds, 5);
}

TEST_F(TeletextStart, AnEmptyChannelSlotNamesNoSource) {
    // A time channel named like an empty slot would match every header through its empty source.
    setConfigChannelName(hb->config, 0, "");
    setConfigTimeChannel(hb->config, "");
    hb->stateWord = STATE_TELETEXT_AVAILABLE;
    setHeader("ANYTHING", "12:00:00");
    EXPECT_FALSE(setClockFromTeletext(hb));
    setConfigChannelName(hb->config, 6, "LOCAL");
    setConfigTimeChannel(hb->config, "LOCAL");  // its recognition text is empty
    EXPECT_FALSE(setClockFromTeletext(hb));
}

}  // namespace
