#include "host/configuration.h"

#include <limits.h>

#include <cstring>

#include "host/dos_files.h"
#include "host/host_state.h"
#include "objfile/atomic_file.h"

int hostSaveConfiguration(void) {
    HostBlock* hb = hostBlock();
    char host[PATH_MAX];
    if (!dosHostPath(hb->configFilePath, true, host, sizeof host)) {
        hostReport("cannot write the configuration file %s", hb->configFilePath);
        return -1;
    }
    uint8_t file[CONFIG_FILE_SIZE];
    std::memcpy(file, CONFIG_FILE_LEAD_IN, CONFIG_FILE_LEAD_IN_SIZE);
    std::memcpy(file + CONFIG_FILE_LEAD_IN_SIZE, HOST_VERSION, CONFIG_FILE_VERSION_SIZE);
    std::memcpy(file + CONFIG_FILE_LEAD_IN_SIZE + CONFIG_FILE_VERSION_SIZE, hb->config.bytes, CONFIG_RECORD_SIZE);
    if (!writeFileAtomically(host, file, sizeof file)) {
        hostReport("cannot write the configuration file %s", hb->configFilePath);
        return -1;
    }
    hb->configChanged = 0;
    return 0;
}
