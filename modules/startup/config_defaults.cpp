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
constexpr uint16_t NEW_OBJECT_LENGTH = FACTORY_NEW_OBJECT_LENGTH;

const char* const CHANNEL_NAMES[CONFIG_CHANNEL_COUNT] = {"NL3", "ARD_ZDF", "BBC2", "BRT1", "TV5", "CNN", "", "", "", ""};
const char* const CHANNEL_RECOGNITION[CONFIG_CHANNEL_COUNT] = {"NOS-TT", "ARD/ZDF", "CEEFAX", "BRTN", "TELETEXT",
                                                               "CNNTEXT", "", "", "", ""};
constexpr char TIME_CHANNEL[] = "NL3";
constexpr char PRINTER_PORT[] = "LPT1";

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
