// The configuration file C:\TQ\TQ.CFG: a 5-byte lead-in, the version "02.10" and the 1334
// bytes of the configuration record, always whole. Its one codec, for the host that writes
// it and the start-up module that reads it.
#pragma once
#include <cstddef>
#include <cstdint>

#include "module/config_record.h"

constexpr char CONFIG_FILE_LEAD_IN[6] = "TQCFG";

// The bytes of the file for a record.
void encodeConfigurationFile(const ConfigRecord& record, uint8_t out[CONFIG_FILE_SIZE]);
// The record of a file's bytes: true only for a whole file of the current version (its
// exact size and version text); `out` is left alone otherwise.
bool decodeConfigurationFile(const uint8_t* bytes, size_t size, ConfigRecord* out);
