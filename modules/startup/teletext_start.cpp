#include "startup/teletext_start.h"

namespace {

constexpr uint8_t HARDWARE_KEYWORD = 1;
constexpr uint8_t HARDWARE_TELTEXT = 2;
// Where the header shows the time of day: hours, minutes and seconds, two digits each.
constexpr int HEADER_HOURS = 24, HEADER_MINUTES = 27, HEADER_SECONDS = 30;

// A two-digit decimal number at `text`, or -1.
int twoDigits(const char* text) {
    if (text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9') return -1;
    return (text[0] - '0') * 10 + (text[1] - '0');
}

// The channel whose name is the time channel's, or -1. An empty name names no channel.
int timeChannel(HostBlock* hb) {
    const HostServices& s = hb->services;
    char name[CONFIG_CHANNEL_NAME_SIZE];
    copyConfigTimeChannel(hb->config, name);
    if (!name[0]) return -1;
    for (int i = 0; i < CONFIG_CHANNEL_COUNT; i++) {
        char channel[CONFIG_CHANNEL_NAME_SIZE];
        s.memcpy(channel, configChannelName(hb->config, i), CONFIG_CHANNEL_NAME_SIZE);
        channel[CONFIG_CHANNEL_NAME_SIZE - 1] = 0;
        if (s.strcmp(channel, name) == 0) return i;
    }
    return -1;
}

}  // namespace

const char* teletextDriverName(uint8_t hardware) {
    switch (hardware) {
    case HARDWARE_KEYWORD: return "KEYWORD.DRV";
    case HARDWARE_TELTEXT: return "TEL!TEXT.DRV";
    default: return nullptr;
    }
}

void startTeletext(HostBlock* hb) {
    const HostServices& s = hb->services;
    if (const char* driver = teletextDriverName(configTeletextHardware(hb->config))) s.load_driver(driver);
    if (configTuningHardware(hb->config) != 0) hb->stateWord |= STATE_TUNER_PRESENT;
    uint16_t state = hb->stateWord;
    if ((state & STATE_TELETEXT_AVAILABLE) && (state & STATE_TUNER_PRESENT) && !(state & STATE_NO_CHANNEL_SELECT))
        s.teletext_channel(reinterpret_cast<const char*>(hb->config.bytes + CFG_CHANNEL_NAMES));
}

bool setClockFromTeletext(HostBlock* hb) {
    const HostServices& s = hb->services;
    if (!configSetTimeFromTeletext(hb->config) || !(hb->stateWord & STATE_TELETEXT_AVAILABLE)) return false;
    int channel = timeChannel(hb);
    if (channel < 0) return false;
    char source[CONFIG_CHANNEL_NAME_SIZE];
    s.memcpy(source, configChannelRecognition(hb->config, channel), CONFIG_CHANNEL_NAME_SIZE);
    source[CONFIG_CHANNEL_NAME_SIZE - 1] = 0;
    char header[TELETEXT_HEADER_SIZE];
    s.memcpy(header, hb->teletextHeader, TELETEXT_HEADER_SIZE);
    header[TELETEXT_HEADER_SIZE - 1] = 0;
    // An empty source name would match every header.
    if (!source[0] || !s.strstr(header, source)) return false;
    if (s.strlen(header) < size_t(HEADER_SECONDS + 2)) return false;
    int hours = twoDigits(header + HEADER_HOURS);
    int minutes = twoDigits(header + HEADER_MINUTES);
    int seconds = twoDigits(header + HEADER_SECONDS);
    if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59) return false;
    s.set_time(hours, minutes, seconds);
    return true;
}
