// The three exchange formats with their texts, masks and extensions.
#pragma once

enum TransferFormat { FORMAT_BEURS, FORMAT_CHARTPRO, FORMAT_COMMA_TEXT, FORMAT_COUNT };

struct FormatInfo {
    const char* radioText;  // the import dialog's radio item
    const char* name;       // as the progress box shows it
    const char* mask;       // the file mask of the import dialog
    const char* extension;  // appended to a single typed name without "."
};

const FormatInfo& formatInfo(TransferFormat format);
