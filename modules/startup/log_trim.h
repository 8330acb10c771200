// Trimming the price-capture log at start-up to its last configured number of records.
#pragma once
#include <cstdint>

#include "module/capture_log_record.h"
#include "module/host_block.h"

enum LogTrimResult {
    LOG_TRIM_OFF,         // trimming is switched off
    LOG_TRIM_BUSY,        // the file-busy bit could not be had
    LOG_TRIM_NO_LOG,      // there is no log to trim
    LOG_TRIM_NOT_NEEDED,  // no more whole records than are to be kept
    LOG_TRIMMED,          // the log holds exactly the last records now
    LOG_TRIM_FAILED,      // nothing could be done; the old log is untouched
};

// Keeps only the last "lines to keep" whole records of the log when trimming is on. The new
// log is written completely to a temporary file in the log directory before it replaces the
// old one; a partial record at the end of the old log is dropped.
LogTrimResult trimCaptureLog(HostBlock* hb);
