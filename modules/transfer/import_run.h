// The import run: one new object per chosen file, from any of the three formats.
#pragma once
#include <string>
#include <vector>

#include "module/dos_types.h"
#include "module/host_block.h"
#include "transfer/imported_series.h"
#include "transfer/transfer_formats.h"

struct ImportChoice {
    char directory[DOS_MAXPATH];  // the files' directory
    TransferFormat format;
    std::vector<std::string> files;  // the marked file names, in list order
};

// Reads a file's bytes in the format into a series (the Beurs series ends today at the latest).
ImportResult readSeries(TransferFormat format, const std::vector<uint8_t>& bytes, CalendarPos today,
                        ImportedSeries* out);

// The run over the chosen files until cancelled. The caller leaves command code 68.
void runImport(HostBlock* hb, const ImportChoice& choice);
