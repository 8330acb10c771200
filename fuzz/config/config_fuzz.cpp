// Feeds arbitrary bytes to the configuration file reader and reads every field of the record
// out into buffers of exactly the field's width, as the callers do.
#include <cstdint>
#include <cstring>
#include <memory>

#include "module/config_file_codec.h"
#include "module/config_record.h"

namespace {

// A copy into a heap buffer of exactly `Width` bytes, so that a write past it is caught.
template <size_t Width>
void readText(const ConfigRecord& c, void (*copy)(const ConfigRecord&, char*)) {
    std::unique_ptr<char[]> out(new char[Width]);
    copy(c, out.get());
    if (strnlen(out.get(), Width) == Width) __builtin_trap();  // not terminated inside
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ConfigRecord c;
    std::memset(c.bytes, 0, sizeof c.bytes);
    // A file the reader accepts gives its record; anything else is taken as the record's
    // bytes, so that every field sees every content.
    if (!decodeConfigurationFile(data, size, &c))
        std::memcpy(c.bytes, data, size < CONFIG_RECORD_SIZE ? size : CONFIG_RECORD_SIZE);

    readText<CONFIG_PATH_SIZE>(c, copyConfigExportDirectory);
    readText<CONFIG_PATH_SIZE>(c, copyConfigImportDirectory);
    readText<CONFIG_PATH_SIZE>(c, copyConfigLogDirectory);
    readText<CONFIG_PATH_SIZE>(c, copyConfigObjectsDirectory);
    readText<CONFIG_PATH_SIZE>(c, copyConfigSetsDirectory);
    readText<CONFIG_PATH_SIZE>(c, copyConfigTempDirectory);
    readText<CONFIG_PRINTER_PORT_SIZE>(c, copyConfigPrinterPort);
    readText<CONFIG_PRINTER_SETUP_SIZE>(c, copyConfigPrinterSetup);
    readText<CONFIG_CHANNEL_NAME_SIZE>(c, copyConfigTimeChannel);
    for (int i = -1; i <= CONFIG_CHANNEL_COUNT; i++) {
        if (char* name = configChannelName(c, i)) (void)strnlen(name, CONFIG_CHANNEL_NAME_SIZE);
        if (char* name = configChannelRecognition(c, i)) (void)strnlen(name, CONFIG_CHANNEL_NAME_SIZE);
        (void)configChannelFrequency(c, i);
    }
    for (int i = -1; i <= 5; i++) (void)configDateFormat(c, i);
    ObjectInfo info;
    configDefaultObject(c, &info);
    (void)configCreateBackups(c);
    (void)configDoubleClickInterval(c);
    return 0;
}
