// The configuration record: 1334 bytes held in the host block and stored whole in the
// configuration file. The bytes are the record; the accessors below name its fields.
#pragma once
#include <cstddef>
#include <cstdint>

#include "objfile/object_file.h"
#include "objfile/packed_date.h"

constexpr size_t CONFIG_RECORD_SIZE = 1334;
constexpr size_t CONFIG_PATH_SIZE = 61;        // a path field reaches to the next field
constexpr size_t CONFIG_PATH_EDIT_MAX = 30;    // the dialogs edit at most this many characters
constexpr size_t CONFIG_CHANNEL_NAME_SIZE = 9;
constexpr int CONFIG_CHANNEL_COUNT = 10;
constexpr size_t CONFIG_PRINTER_PORT_SIZE = 5;
constexpr size_t CONFIG_PRINTER_SETUP_SIZE = 31;  // up to 25 characters are edited
constexpr int CONFIG_DATE_FORMAT_COUNT = 5;

// The configuration file: a 5-byte lead-in, the version and the record.
constexpr size_t CONFIG_FILE_LEAD_IN_SIZE = 5;
constexpr size_t CONFIG_FILE_VERSION_SIZE = 5;
constexpr size_t CONFIG_FILE_SIZE = CONFIG_FILE_LEAD_IN_SIZE + CONFIG_FILE_VERSION_SIZE + CONFIG_RECORD_SIZE;

struct ConfigRecord {
    uint8_t bytes[CONFIG_RECORD_SIZE];
};
static_assert(sizeof(ConfigRecord) == CONFIG_RECORD_SIZE);

// Date-format pair: two 16-bit words naming how a date is shown.
struct DateFormatPair {
    uint16_t word0;
    uint16_t word1;
};
enum DateFormatIndex { DATE_FORMAT_GENERAL, DATE_FORMAT_GRAPH_DAY, DATE_FORMAT_GRAPH_WEEK, DATE_FORMAT_GRAPH_MONTH, DATE_FORMAT_GRAPH_YEAR };
// Field values.
constexpr unsigned DATE_WEEKDAY_SHORT = 0, DATE_WEEKDAY_FULL = 1, DATE_WEEKDAY_NONE = 2;
constexpr unsigned DATE_DAY_NUMBER = 0, DATE_DAY_TWO_DIGITS = 1, DATE_DAY_NONE = 2;
constexpr unsigned DATE_MONTH_NUMBER = 0, DATE_MONTH_TWO_DIGITS = 1, DATE_MONTH_SHORT = 2, DATE_MONTH_FULL = 3, DATE_MONTH_NONE = 4;
constexpr unsigned DATE_YEAR_TWO_DIGITS = 0, DATE_YEAR_FOUR_DIGITS = 1, DATE_YEAR_NONE = 2;
constexpr unsigned DATE_ORDER_MDY = 0, DATE_ORDER_DMY = 1, DATE_ORDER_YMD = 2;
constexpr uint16_t DATE_FORMAT_FLAG = 0x0100;  // word 1 bit 8, kept by the dialogs

constexpr unsigned dateFormatWeekday(DateFormatPair p) { return p.word0 & 3u; }
constexpr unsigned dateFormatDay(DateFormatPair p) { return (p.word0 >> 2) & 3u; }
constexpr unsigned dateFormatMonth(DateFormatPair p) { return (p.word0 >> 4) & 7u; }
constexpr unsigned dateFormatYear(DateFormatPair p) { return (p.word0 >> 7) & 3u; }
constexpr unsigned dateFormatOrder(DateFormatPair p) { return (p.word0 >> 9) & 3u; }
constexpr char dateFormatSeparator(DateFormatPair p) { return char(p.word1 & 0xFF); }
constexpr bool dateFormatFlag(DateFormatPair p) { return (p.word1 & DATE_FORMAT_FLAG) != 0; }
constexpr DateFormatPair makeDateFormat(unsigned weekday, unsigned day, unsigned month, unsigned year, unsigned order,
                                        char separator, bool flag = false) {
    return {uint16_t((weekday & 3) | ((day & 3) << 2) | ((month & 7) << 4) | ((year & 3) << 7) | ((order & 3) << 9)),
            uint16_t(uint8_t(separator) | (flag ? DATE_FORMAT_FLAG : 0))};
}

// Raw field access, little-endian.
uint8_t configByte(const ConfigRecord& c, size_t offset);
void setConfigByte(ConfigRecord& c, size_t offset, uint8_t v);
uint16_t configWord(const ConfigRecord& c, size_t offset);
void setConfigWord(ConfigRecord& c, size_t offset, uint16_t v);
uint32_t configLong(const ConfigRecord& c, size_t offset);
void setConfigLong(ConfigRecord& c, size_t offset, uint32_t v);
unsigned configBits(const ConfigRecord& c, size_t offset, unsigned shift, unsigned width);
void setConfigBits(ConfigRecord& c, size_t offset, unsigned shift, unsigned width, unsigned v);
// A text field of `width` bytes: copied out always terminated; set cut to width - 1 and padded.
void configText(const ConfigRecord& c, size_t offset, size_t width, char* out);
void setConfigText(ConfigRecord& c, size_t offset, size_t width, const char* text);

// Field offsets.
constexpr size_t CFG_TUNER_PRINTER_PORT = 0;
constexpr size_t CFG_EXPORT_DIRECTORY = 1;
constexpr size_t CFG_SCREEN_SAVER_DELAY = 62;
constexpr size_t CFG_IMPORT_DIRECTORY = 63;
constexpr size_t CFG_LOG_DIRECTORY = 124;
constexpr size_t CFG_DOUBLE_CLICK_INTERVAL = 185;
constexpr size_t CFG_OBJECTS_DIRECTORY = 186;
constexpr size_t CFG_SETS_DIRECTORY = 247;
constexpr size_t CFG_OPEN_FILE_KIND = 308;
constexpr size_t CFG_PRINTER_PORT = 309;
constexpr size_t CFG_PRINT_FORM_FEED = 314;
constexpr size_t CFG_PRINTER_SETUP = 315;
constexpr size_t CFG_LOG_LEVELS = 346;
constexpr size_t CFG_TEMP_DIRECTORY = 347;
constexpr size_t CFG_TIME_FORMAT = 408;
constexpr size_t CFG_CHANNEL_NAMES = 409;
constexpr size_t CFG_TELETEXT_HARDWARE = 499;
constexpr size_t CFG_CHANNEL_RECOGNITION = 500;
constexpr size_t CFG_SET_TIME_FROM_TELETEXT = 590;
constexpr size_t CFG_TIME_CHANNEL = 591;
constexpr size_t CFG_TUNING_HARDWARE = 600;
constexpr size_t CFG_DESKTOP_OPTIONS = 602;
constexpr size_t CFG_OPTION_WORD_604 = 604;
constexpr size_t CFG_ENVIRONMENT_OPTIONS = 606;
constexpr size_t CFG_LOG_KEEP_LINES = 608;
constexpr size_t CFG_OPEN_PERIOD_BEGIN = 610;
constexpr size_t CFG_OPEN_INCLUDE_SET_OBJECTS = 612;
constexpr size_t CFG_OPEN_PERIOD_LENGTH = 614;
constexpr size_t CFG_OPEN_OPTIONS = 616;
constexpr size_t CFG_CHANNEL_FREQUENCIES = 618;
constexpr size_t CFG_DATE_FORMATS = 658;
constexpr size_t CFG_DEFAULT_OBJECT = 678;
constexpr size_t CFG_NEW_OBJECT_LENGTH = 1236;

// Printer ports, in the order the printer dialog offers them.
constexpr int PRINTER_PORT_COUNT = 8;
extern const char* const PRINTER_PORTS[PRINTER_PORT_COUNT];  // "LPT1" ... "FILE"

// Named accessors: a getter and a setter for every field.
#define TQ_CONFIG_BYTE(Name, Offset)                                                   \
    inline uint8_t config##Name(const ConfigRecord& c) { return configByte(c, Offset); } \
    inline void setConfig##Name(ConfigRecord& c, uint8_t v) { setConfigByte(c, Offset, v); }
#define TQ_CONFIG_WORD(Name, Offset)                                                    \
    inline uint16_t config##Name(const ConfigRecord& c) { return configWord(c, Offset); } \
    inline void setConfig##Name(ConfigRecord& c, uint16_t v) { setConfigWord(c, Offset, v); }
#define TQ_CONFIG_BITS(Name, Offset, Shift, Width)                                                     \
    inline unsigned config##Name(const ConfigRecord& c) { return configBits(c, Offset, Shift, Width); } \
    inline void setConfig##Name(ConfigRecord& c, unsigned v) { setConfigBits(c, Offset, Shift, Width, v); }
#define TQ_CONFIG_TEXT(Name, Offset, Width)                                                             \
    inline char* config##Name(ConfigRecord& c) { return reinterpret_cast<char*>(c.bytes + (Offset)); } \
    inline void copyConfig##Name(const ConfigRecord& c, char out[Width]) { configText(c, Offset, Width, out); } \
    inline void setConfig##Name(ConfigRecord& c, const char* v) { setConfigText(c, Offset, Width, v); }

TQ_CONFIG_BYTE(TunerPrinterPort, CFG_TUNER_PRINTER_PORT)
TQ_CONFIG_TEXT(ExportDirectory, CFG_EXPORT_DIRECTORY, CONFIG_PATH_SIZE)
TQ_CONFIG_BYTE(ScreenSaverDelay, CFG_SCREEN_SAVER_DELAY)
TQ_CONFIG_TEXT(ImportDirectory, CFG_IMPORT_DIRECTORY, CONFIG_PATH_SIZE)
TQ_CONFIG_TEXT(LogDirectory, CFG_LOG_DIRECTORY, CONFIG_PATH_SIZE)
TQ_CONFIG_BYTE(DoubleClickInterval, CFG_DOUBLE_CLICK_INTERVAL)
TQ_CONFIG_TEXT(ObjectsDirectory, CFG_OBJECTS_DIRECTORY, CONFIG_PATH_SIZE)
TQ_CONFIG_TEXT(SetsDirectory, CFG_SETS_DIRECTORY, CONFIG_PATH_SIZE)
TQ_CONFIG_BYTE(OpenFileKind, CFG_OPEN_FILE_KIND)
TQ_CONFIG_TEXT(PrinterPort, CFG_PRINTER_PORT, CONFIG_PRINTER_PORT_SIZE)
TQ_CONFIG_BYTE(PrintFormFeed, CFG_PRINT_FORM_FEED)
TQ_CONFIG_TEXT(PrinterSetup, CFG_PRINTER_SETUP, CONFIG_PRINTER_SETUP_SIZE)
TQ_CONFIG_BYTE(LogLevels, CFG_LOG_LEVELS)
TQ_CONFIG_TEXT(TempDirectory, CFG_TEMP_DIRECTORY, CONFIG_PATH_SIZE)
TQ_CONFIG_BYTE(TimeFormat, CFG_TIME_FORMAT)
TQ_CONFIG_BYTE(TeletextHardware, CFG_TELETEXT_HARDWARE)
TQ_CONFIG_BYTE(SetTimeFromTeletext, CFG_SET_TIME_FROM_TELETEXT)
TQ_CONFIG_TEXT(TimeChannel, CFG_TIME_CHANNEL, CONFIG_CHANNEL_NAME_SIZE)
TQ_CONFIG_BYTE(TuningHardware, CFG_TUNING_HARDWARE)
// Word 602.
TQ_CONFIG_WORD(DesktopOptions, CFG_DESKTOP_OPTIONS)
TQ_CONFIG_BITS(ArrangeIcons, CFG_DESKTOP_OPTIONS, 0, 2)
TQ_CONFIG_BITS(CursorBlink, CFG_DESKTOP_OPTIONS, 2, 1)
TQ_CONFIG_BITS(AlertBeep, CFG_DESKTOP_OPTIONS, 3, 1)
TQ_CONFIG_BITS(CreateBackups, CFG_DESKTOP_OPTIONS, 4, 1)
TQ_CONFIG_BITS(CursorBlinkRate, CFG_DESKTOP_OPTIONS, 5, 5)
TQ_CONFIG_WORD(OptionWord604, CFG_OPTION_WORD_604)
// Word 606.
TQ_CONFIG_WORD(EnvironmentOptions, CFG_ENVIRONMENT_OPTIONS)
TQ_CONFIG_BITS(ErrorBeep, CFG_ENVIRONMENT_OPTIONS, 0, 1)
TQ_CONFIG_BITS(SaverAlwaysCorner, CFG_ENVIRONMENT_OPTIONS, 1, 2)
TQ_CONFIG_BITS(SaverNeverCorner, CFG_ENVIRONMENT_OPTIONS, 3, 2)
TQ_CONFIG_BITS(ScreenSaverEnabled, CFG_ENVIRONMENT_OPTIONS, 5, 1)
TQ_CONFIG_BITS(InsertModeAtStart, CFG_ENVIRONMENT_OPTIONS, 6, 1)
TQ_CONFIG_BITS(LeftHandedMouse, CFG_ENVIRONMENT_OPTIONS, 7, 1)
TQ_CONFIG_BITS(TrimLogAtStart, CFG_ENVIRONMENT_OPTIONS, 8, 1)
TQ_CONFIG_WORD(LogKeepLines, CFG_LOG_KEEP_LINES)
TQ_CONFIG_WORD(OpenPeriodBegin, CFG_OPEN_PERIOD_BEGIN)
TQ_CONFIG_WORD(OpenSetWord, CFG_OPEN_INCLUDE_SET_OBJECTS)
TQ_CONFIG_BITS(OpenIncludeSetObjects, CFG_OPEN_INCLUDE_SET_OBJECTS, 0, 1)
TQ_CONFIG_WORD(OpenPeriodLength, CFG_OPEN_PERIOD_LENGTH)
// Word 616.
TQ_CONFIG_WORD(OpenOptions, CFG_OPEN_OPTIONS)
TQ_CONFIG_BITS(OpenPeriodEndsToday, CFG_OPEN_OPTIONS, 0, 1)
TQ_CONFIG_BITS(MenuSelection, CFG_OPEN_OPTIONS, 1, 3)
TQ_CONFIG_BITS(CaptureAlertSound, CFG_OPEN_OPTIONS, 4, 1)
TQ_CONFIG_BITS(EndProgressAfterLoad, CFG_OPEN_OPTIONS, 5, 1)
TQ_CONFIG_BITS(TrashPosition, CFG_OPEN_OPTIONS, 6, 2)
TQ_CONFIG_BITS(UseEms, CFG_OPEN_OPTIONS, 8, 1)
TQ_CONFIG_BITS(UseXms, CFG_OPEN_OPTIONS, 9, 1)
TQ_CONFIG_WORD(NewObjectLength, CFG_NEW_OBJECT_LENGTH)

#undef TQ_CONFIG_BYTE
#undef TQ_CONFIG_WORD
#undef TQ_CONFIG_BITS
#undef TQ_CONFIG_TEXT

// The indexed fields. i outside its range is refused (false, or an empty result).
char* configChannelName(ConfigRecord& c, int i);         // 9-byte field, or null
char* configChannelRecognition(ConfigRecord& c, int i);  // 9-byte field, or null
bool setConfigChannelName(ConfigRecord& c, int i, const char* name);
bool setConfigChannelRecognition(ConfigRecord& c, int i, const char* name);
uint32_t configChannelFrequency(const ConfigRecord& c, int i);  // MHz with 8 fraction bits
bool setConfigChannelFrequency(ConfigRecord& c, int i, uint32_t v);
DateFormatPair configDateFormat(const ConfigRecord& c, int i);
bool setConfigDateFormat(ConfigRecord& c, int i, DateFormatPair p);
// The default object description, through the object file codec.
void configDefaultObject(const ConfigRecord& c, ObjectInfo* out);
void setConfigDefaultObject(ConfigRecord& c, const ObjectInfo& info);
