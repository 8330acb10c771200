#include "module/config_file_codec.h"

#include <cstring>

#include "module/host_block.h"

namespace {
constexpr size_t VERSION_AT = CONFIG_FILE_LEAD_IN_SIZE;
constexpr size_t RECORD_AT = CONFIG_FILE_LEAD_IN_SIZE + CONFIG_FILE_VERSION_SIZE;
static_assert(sizeof CONFIG_FILE_LEAD_IN - 1 == CONFIG_FILE_LEAD_IN_SIZE);
static_assert(sizeof HOST_VERSION - 1 == CONFIG_FILE_VERSION_SIZE);
}  // namespace

void encodeConfigurationFile(const ConfigRecord& record, uint8_t out[CONFIG_FILE_SIZE]) {
    std::memcpy(out, CONFIG_FILE_LEAD_IN, CONFIG_FILE_LEAD_IN_SIZE);
    std::memcpy(out + VERSION_AT, HOST_VERSION, CONFIG_FILE_VERSION_SIZE);
    std::memcpy(out + RECORD_AT, record.bytes, CONFIG_RECORD_SIZE);
}

bool decodeConfigurationFile(const uint8_t* bytes, size_t size, ConfigRecord* out) {
    // The lead-in is the writer's own; the version and the size decide.
    if (!bytes || size != CONFIG_FILE_SIZE) return false;
    if (std::memcmp(bytes + VERSION_AT, HOST_VERSION, CONFIG_FILE_VERSION_SIZE) != 0) return false;
    std::memcpy(out->bytes, bytes + RECORD_AT, CONFIG_RECORD_SIZE);
    return true;
}
