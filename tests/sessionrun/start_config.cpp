#include "sessionrun/start_config.h"

#include <cstring>
#include <vector>

#include "module/config_file_codec.h"
#include "sessionrun/session_run.h"
#include "startup/factory_table.h"

ConfigRecord quietStartConfig() {
    std::vector<uint8_t> record = factoryRecord("C:\\TQ");
    ConfigRecord config{};
    std::memcpy(config.bytes, record.data(), CONFIG_RECORD_SIZE);
    setConfigTempDirectory(config, "C:\\TQ");
    return config;
}

bool writeConfigFile(const std::string& root, const ConfigRecord& config) {
    std::vector<uint8_t> file(CONFIG_FILE_SIZE);
    encodeConfigurationFile(config, file.data());
    return writeFileBytes(root + "/c/TQ/TQ.CFG", file);
}
