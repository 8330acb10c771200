#include "startup/config_defaults.h"

#include <cstring>

#include "objfile/trading_calendar.h"

namespace {

constexpr uint8_t TUNER_PRINTER_PORT = 2;
constexpr uint8_t SCREEN_SAVER_MINUTES = 5;
constexpr uint8_t DOUBLE_CLICK_INTERVAL = 7;
constexpr uint8_t OPEN_KIND_SETS = 1;
constexpr uint8_t LOG_ERRORS_WARNINGS_INFO = 7;
constexpr uint8_t TIME_FORMAT_AM_PM = 1;
constexpr uint8_t SET_TIME_ON = 1;
constexpr uint16_t OPTION_WORD_604 = 2593;
constexpr uint16_t LOG_KEEP_LINES = 1000;
constexpr uint16_t OPEN_INCLUDE_SET_OBJECTS = 1;
constexpr uint16_t OPEN_PERIOD_LENGTH = 2000;
constexpr uint16_t NEW_OBJECT_LENGTH = 5;

const char* const CHANNEL_NAMES[CONFIG_CHANNEL_COUNT] = {"NL3", "ARD_ZDF", "BBC2", "BRT1", "TV5", "CNN", "", "", "", ""};
const char* const CHANNEL_RECOGNITION[CONFIG_CHANNEL_COUNT] = {"NOS-TT", "ARD/ZDF", "CEEFAX", "BRTN", "TELETEXT",
                                                               "CNNTEXT", "", "", "", ""};
constexpr char TIME_CHANNEL[] = "NL3";
constexpr char PRINTER_PORT[] = "LPT1";

// The default object description.
constexpr char CURRENCY[] = "f";
constexpr uint8_t PRECISION_BITS = 8;
constexpr uint8_t DECIMALS_SHOWN = 2;
constexpr uint16_t WARN_DIFFERENCE = 5;
constexpr uint8_t AXIS_LABEL_WIDTH = 6;
constexpr uint8_t DATE_LEVEL_AUTOMATIC = 0;
// A new object sets its own graph period; the template's length is that of a new object.
constexpr uint16_t GRAPH_LENGTH = NEW_OBJECT_LENGTH;
constexpr char FIRST_LINE_FORMULA[] = "PRICE(CUROBJ())";
constexpr uint16_t TICKS_CROSS = 3;
constexpr uint16_t GRID_STYLE = 1;
// Automatic data labels, box, vertical and horizontal major grid, grid line styles, time-axis major ticks.
constexpr uint16_t DISPLAY_FLAGS = (1u << 1) | (1u << 2) | (1u << 4) | (1u << 6) | (GRID_STYLE << 8) |
                                   (GRID_STYLE << 11) | (TICKS_CROSS << 14);
// Time-axis minor ticks, use current date, value-axis major and minor ticks.
constexpr uint16_t GRAPH_FLAGS = TICKS_CROSS | GRAPH_ENDS_TODAY | (TICKS_CROSS << 3) | (TICKS_CROSS << 5);
constexpr uint16_t LINE_VISIBLE = 1u << 3;
constexpr uint8_t LINE_COLOURS[GRAPH_LINE_COUNT] = {1, 4, 3, 4, 5, 6, 7, 0};
constexpr uint16_t SCALE_UNIT_AFTER = 1;
constexpr uint16_t SCALE_DECIMALS = 2;
const char* const SCALE_UNITS[VALUE_SCALE_COUNT] = {"f", "%", "", ""};
constexpr uint16_t SCALE_FORMATS[VALUE_SCALE_COUNT] = {SCALE_DECIMALS << 1, SCALE_UNIT_AFTER | (SCALE_DECIMALS << 1),
                                                       SCALE_DECIMALS << 1, SCALE_DECIMALS << 1};

void copyText(void* field, size_t width, const char* text) {
    std::memset(field, 0, width);
    size_t n = std::strlen(text);
    std::memcpy(field, text, n < width ? n : width - 1);
}

}  // namespace

const DateFormatPair FACTORY_DATE_FORMATS[CONFIG_DATE_FORMAT_COUNT] = {
    makeDateFormat(DATE_WEEKDAY_SHORT, DATE_DAY_TWO_DIGITS, DATE_MONTH_TWO_DIGITS, DATE_YEAR_TWO_DIGITS,
                   DATE_ORDER_DMY, '/', true),
    makeDateFormat(DATE_WEEKDAY_FULL, DATE_DAY_NONE, DATE_MONTH_NONE, DATE_YEAR_NONE, DATE_ORDER_DMY, 0),
    makeDateFormat(DATE_WEEKDAY_NONE, DATE_DAY_TWO_DIGITS, DATE_MONTH_TWO_DIGITS, DATE_YEAR_TWO_DIGITS,
                   DATE_ORDER_DMY, '/'),
    makeDateFormat(DATE_WEEKDAY_NONE, DATE_DAY_NONE, DATE_MONTH_SHORT, DATE_YEAR_NONE, DATE_ORDER_DMY, 0),
    makeDateFormat(DATE_WEEKDAY_NONE, DATE_DAY_NONE, DATE_MONTH_NONE, DATE_YEAR_TWO_DIGITS, DATE_ORDER_DMY, '/'),
};

void factoryDefaultObject(ObjectInfo* info, PackedDate firstDate) {
    *info = ObjectInfo{};
    info->type = 0;
    copyText(info->currency, sizeof info->currency, CURRENCY);
    info->precisionBits = PRECISION_BITS;
    info->reserved151 = DATE_LEVEL_AUTOMATIC;  // the graph's date level
    info->leftLabelWidth = AXIS_LABEL_WIDTH;
    info->rightLabelWidth = AXIS_LABEL_WIDTH;
    info->decimalsShown = DECIMALS_SHOWN;
    info->warnDifference = WARN_DIFFERENCE;
    info->displayFlags = DISPLAY_FLAGS;
    info->graphFlags = GRAPH_FLAGS;
    info->graphFirstDate = firstDate;
    info->graphLength = GRAPH_LENGTH;
    for (size_t i = 0; i < GRAPH_LINE_COUNT; i++) info->graphLines[i].format = LINE_COLOURS[i];
    copyText(info->graphLines[0].formula, GRAPH_FORMULA_SIZE, FIRST_LINE_FORMULA);
    info->graphLines[0].format |= LINE_VISIBLE;
    for (size_t i = 0; i < VALUE_SCALE_COUNT; i++) {
        copyText(info->valueScales[i].text, VALUE_SCALE_TEXT_SIZE, SCALE_UNITS[i]);
        info->valueScales[i].format = SCALE_FORMATS[i];
    }
}

void applyFactoryDefaults(HostBlock* hb) {
    ConfigRecord& c = hb->config;
    hb->services.memset(c.bytes, 0, CONFIG_RECORD_SIZE);

    setConfigTunerPrinterPort(c, TUNER_PRINTER_PORT);
    setConfigExportDirectory(c, hb->programDirectory);
    setConfigScreenSaverDelay(c, SCREEN_SAVER_MINUTES);
    setConfigImportDirectory(c, configExportDirectory(c));
    setConfigLogDirectory(c, configExportDirectory(c));
    setConfigDoubleClickInterval(c, DOUBLE_CLICK_INTERVAL);
    setConfigObjectsDirectory(c, configExportDirectory(c));
    setConfigSetsDirectory(c, configExportDirectory(c));
    setConfigOpenFileKind(c, OPEN_KIND_SETS);
    setConfigPrinterPort(c, PRINTER_PORT);
    setConfigPrintFormFeed(c, 0);
    setConfigPrinterSetup(c, "");
    setConfigLogLevels(c, LOG_ERRORS_WARNINGS_INFO);
    setConfigTempDirectory(c, "");  // start-up puts the program directory here when it is unusable
    setConfigTimeFormat(c, TIME_FORMAT_AM_PM);
    for (int i = 0; i < CONFIG_CHANNEL_COUNT; i++) {
        setConfigChannelName(c, i, CHANNEL_NAMES[i]);
        setConfigChannelRecognition(c, i, CHANNEL_RECOGNITION[i]);
        setConfigChannelFrequency(c, i, 0);
    }
    setConfigTeletextHardware(c, 0);
    setConfigSetTimeFromTeletext(c, SET_TIME_ON);
    setConfigTimeChannel(c, TIME_CHANNEL);
    setConfigTuningHardware(c, 0);

    setConfigArrangeIcons(c, 2);  // bottom left
    setConfigCursorBlink(c, 1);
    setConfigAlertBeep(c, 1);
    setConfigCreateBackups(c, 0);
    setConfigCursorBlinkRate(c, 3);
    setConfigOptionWord604(c, OPTION_WORD_604);
    setConfigErrorBeep(c, 1);
    setConfigSaverAlwaysCorner(c, 1);  // top right
    setConfigSaverNeverCorner(c, 2);   // bottom left
    setConfigScreenSaverEnabled(c, 1);
    setConfigInsertModeAtStart(c, 1);
    setConfigLeftHandedMouse(c, 0);
    setConfigTrimLogAtStart(c, 1);
    setConfigLogKeepLines(c, LOG_KEEP_LINES);
    setConfigOpenPeriodBegin(c, 0);
    setConfigOpenSetWord(c, OPEN_INCLUDE_SET_OBJECTS);
    setConfigOpenPeriodLength(c, OPEN_PERIOD_LENGTH);
    setConfigOpenPeriodEndsToday(c, 1);
    setConfigMenuSelection(c, 2);  // "Repeat 2"
    setConfigCaptureAlertSound(c, 1);
    setConfigEndProgressAfterLoad(c, 1);
    setConfigTrashPosition(c, 3);  // bottom right
    setConfigUseEms(c, 1);
    setConfigUseXms(c, 1);
    for (int i = 0; i < CONFIG_DATE_FORMAT_COUNT; i++) setConfigDateFormat(c, i, FACTORY_DATE_FORMATS[i]);

    PackedDate firstDate = hb->calendar && hb->calendarLength ? hb->calendar[0] : calendarDate(0);
    ObjectInfo info;
    factoryDefaultObject(&info, firstDate);
    setConfigDefaultObject(c, info);
    setConfigNewObjectLength(c, NEW_OBJECT_LENGTH);

    hb->stateWord |= STATE_FACTORY_DEFAULTS;
}
