// The enabled pages of a page definition file's bytes, every block checked against the
// bytes there are: the one reading of TQ_TT.DEF's pages for the capture (and its fuzzing).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "module/teletext_definition.h"

// Enabled pages the capture keeps a refresh time for; more are an overflow.
constexpr size_t CAPTURE_REFRESH_TABLE_SIZE = 256;

enum DefinitionsStatus {
    DEFINITIONS_OK,
    DEFINITIONS_MISSING,       // cannot be opened
    DEFINITIONS_INVALID,       // damaged
    DEFINITIONS_INCOMPATIBLE,  // another version
};

// Adds the page when it is enabled and the table has room; sets *overflow otherwise.
void keepEnabledPage(const TeletextPageDefinition& page, std::vector<TeletextPageDefinition>* pages, bool* overflow);
// Reads a whole definition file from bytes.
DefinitionsStatus decodeCaptureDefinitions(const uint8_t* data, size_t size, std::vector<TeletextPageDefinition>* pages,
                                           bool* overflow);
