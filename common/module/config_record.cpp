#include "module/config_record.h"

#include "objfile/byte_order.h"

const char* const PRINTER_PORTS[PRINTER_PORT_COUNT] = {"LPT1", "LPT2", "LPT3", "COM1", "COM2", "COM3", "COM4", "FILE"};

uint8_t configByte(const ConfigRecord& c, size_t offset) { return c.bytes[offset]; }
void setConfigByte(ConfigRecord& c, size_t offset, uint8_t v) { c.bytes[offset] = v; }
uint16_t configWord(const ConfigRecord& c, size_t offset) { return readLe16(c.bytes + offset); }
void setConfigWord(ConfigRecord& c, size_t offset, uint16_t v) { writeLe16(c.bytes + offset, v); }
uint32_t configLong(const ConfigRecord& c, size_t offset) { return readLe32(c.bytes + offset); }
void setConfigLong(ConfigRecord& c, size_t offset, uint32_t v) { writeLe32(c.bytes + offset, v); }

unsigned configBits(const ConfigRecord& c, size_t offset, unsigned shift, unsigned width) {
    return (configWord(c, offset) >> shift) & ((1u << width) - 1);
}

void setConfigBits(ConfigRecord& c, size_t offset, unsigned shift, unsigned width, unsigned v) {
    unsigned mask = ((1u << width) - 1) << shift;
    setConfigWord(c, offset, uint16_t((configWord(c, offset) & ~mask) | ((v << shift) & mask)));
}

// Every caller's buffer holds exactly the field's width: a full field is cut by one character
// so that the terminator stays inside it.
void configText(const ConfigRecord& c, size_t offset, size_t width, char* out) {
    readFixedText(out, width, c.bytes + offset, width);
}
void setConfigText(ConfigRecord& c, size_t offset, size_t width, const char* text) { writeFixedText(c.bytes + offset, text, width); }

static bool channelIndexOk(int i) { return i >= 0 && i < CONFIG_CHANNEL_COUNT; }

char* configChannelName(ConfigRecord& c, int i) {
    return channelIndexOk(i) ? reinterpret_cast<char*>(c.bytes + CFG_CHANNEL_NAMES + CONFIG_CHANNEL_NAME_SIZE * i) : nullptr;
}
char* configChannelRecognition(ConfigRecord& c, int i) {
    return channelIndexOk(i) ? reinterpret_cast<char*>(c.bytes + CFG_CHANNEL_RECOGNITION + CONFIG_CHANNEL_NAME_SIZE * i)
                             : nullptr;
}
bool setConfigChannelName(ConfigRecord& c, int i, const char* name) {
    if (!channelIndexOk(i)) return false;
    setConfigText(c, CFG_CHANNEL_NAMES + CONFIG_CHANNEL_NAME_SIZE * i, CONFIG_CHANNEL_NAME_SIZE, name);
    return true;
}
bool setConfigChannelRecognition(ConfigRecord& c, int i, const char* name) {
    if (!channelIndexOk(i)) return false;
    setConfigText(c, CFG_CHANNEL_RECOGNITION + CONFIG_CHANNEL_NAME_SIZE * i, CONFIG_CHANNEL_NAME_SIZE, name);
    return true;
}
uint32_t configChannelFrequency(const ConfigRecord& c, int i) {
    return channelIndexOk(i) ? configLong(c, CFG_CHANNEL_FREQUENCIES + 4 * i) : 0;
}
bool setConfigChannelFrequency(ConfigRecord& c, int i, uint32_t v) {
    if (!channelIndexOk(i)) return false;
    setConfigLong(c, CFG_CHANNEL_FREQUENCIES + 4 * i, v);
    return true;
}

DateFormatPair configDateFormat(const ConfigRecord& c, int i) {
    if (i < 0 || i >= CONFIG_DATE_FORMAT_COUNT) return {0, 0};
    return {configWord(c, CFG_DATE_FORMATS + 4 * i), configWord(c, CFG_DATE_FORMATS + 4 * i + 2)};
}
bool setConfigDateFormat(ConfigRecord& c, int i, DateFormatPair p) {
    if (i < 0 || i >= CONFIG_DATE_FORMAT_COUNT) return false;
    setConfigWord(c, CFG_DATE_FORMATS + 4 * i, p.word0);
    setConfigWord(c, CFG_DATE_FORMATS + 4 * i + 2, p.word1);
    return true;
}

void configDefaultObject(const ConfigRecord& c, ObjectInfo* out) {
    decodeObjectInfo(c.bytes + CFG_DEFAULT_OBJECT, OBJECT_VERSION_160, out);
}
void setConfigDefaultObject(ConfigRecord& c, const ObjectInfo& info) { encodeObjectInfo(info, c.bytes + CFG_DEFAULT_OBJECT); }

static_assert(CFG_DEFAULT_OBJECT + OBJECT_INFO_SIZE == CFG_NEW_OBJECT_LENGTH);
static_assert(CFG_PRINTER_SETUP + CONFIG_PRINTER_SETUP_SIZE == CFG_LOG_LEVELS);
static_assert(CFG_TEMP_DIRECTORY + CONFIG_PATH_SIZE == CFG_TIME_FORMAT);
static_assert(CFG_CHANNEL_NAMES + CONFIG_CHANNEL_NAME_SIZE * CONFIG_CHANNEL_COUNT == CFG_TELETEXT_HARDWARE);
