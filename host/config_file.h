// The host's side of the configuration file C:\TQ\TQ.CFG: a 5-byte lead-in of the host's,
// the version "02.10" and the 1334 bytes of the configuration record. The start-up module
// reads it; the host writes it, always whole, through a temporary file that is flushed and
// then renamed over the old one.
#pragma once
#include <cstdint>

#include "module/host_block.h"

// The bytes of the file for a record.
void encodeConfigurationFile(const ConfigRecord& record, uint8_t out[CONFIG_FILE_SIZE]);
// Writes the block's configuration record to the file named by its configuration path and
// clears the configuration-changed flag: the file and the record agree. 0 on success; -1
// when the file could not be written, after telling the user so; the old file and the flag
// are then as they were.
int writeConfigurationFile(HostBlock* hb);
// The save_configuration service, on the run's host block.
int hostSaveConfigurationFile(void);
// Command 63 (Options, Save). After a failure the configuration-changed flag stays, so that
// exit still offers to save the options.
void hostSaveOptions(HostBlock* hb);
