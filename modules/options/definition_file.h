// TQ_TT.DEF in the program directory as the page editor and the page list work on it,
// through the shared codec: opened with its length checked, page areas and object file
// names read and written in place, pages appended, deleted and reordered by writing a new
// file that replaces the old one in one step, and single pages written to and read from
// page files.
#pragma once
#include <cstdint>

#include "module/dos_types.h"
#include "module/host_block.h"
#include "module/teletext_definition.h"

struct DefinitionFile {
    HostBlock* hb;
    int handle;  // -1 when closed
    uint32_t pageCount;
    char path[DOS_MAXPATH];
};

enum DefinitionOpen {
    DEFINITION_OPENED,
    DEFINITION_CREATED,       // it was missing and now holds one default page
    DEFINITION_MISSING,       // missing, and not to be created
    DEFINITION_INVALID,       // another signature, or a length that is not whole page blocks
    DEFINITION_INCOMPATIBLE,  // another version
    DEFINITION_FAILED,        // it could not be opened or created
};

// Opens the file for reading and writing (read-only when `readOnly`); a missing file is
// created with one default page on `newChannel` unless that is null. The file is never
// written to when its length or header is wrong.
DefinitionOpen openDefinitionFile(HostBlock* hb, DefinitionFile* file, bool readOnly, const char* newChannel);
void closeDefinitionFile(DefinitionFile* file);
// Reports a file that is not a definition file of this version, in a message box.
void reportDefinitionFile(HostBlock* hb, DefinitionOpen result, const char* path);

// The header and items of page p (object file names are not read).
bool readPageArea(DefinitionFile* file, uint32_t p, TeletextPageDefinition* page);
bool writePageArea(DefinitionFile* file, uint32_t p, const TeletextPageDefinition& page);
bool readObjectName(DefinitionFile* file, uint32_t p, int item, char out[TELETEXT_OBJECT_FILE_SIZE]);
bool writeObjectName(DefinitionFile* file, uint32_t p, int item, const char* name);
// A default page block on the channel at the end of the file.
bool appendDefaultPage(DefinitionFile* file, const char* channel);

// The new file in a temporary file of the program directory: the header and the blocks of
// `order` in that order, each with its enabled bit from `enabled` (when not null); object
// file names whose first byte is 0 are written as 61 zero bytes. Then it replaces TQ_TT.DEF
// in one step and is opened in its place. On any failure the old file stays as it was.
enum RewriteResult { REWRITE_DONE, REWRITE_NO_TEMP, REWRITE_FAILED };
RewriteResult rewriteDefinitionFile(DefinitionFile* file, const uint32_t* order, uint32_t count, const uint8_t* enabled,
                                    bool progress, char tempPath[DOS_MAXPATH]);

// The page file of a page: program directory + channel + "." + page number. False when the
// channel name could lead out of the program directory (or is empty).
bool pageFileName(const HostBlock* hb, const TeletextPageHeader& header, char out[DOS_MAXPATH]);
// Writes page p whole to a page file; false when it cannot be created or written.
bool writePageFile(DefinitionFile* file, uint32_t p, const char* path);
// Reads a page file of exactly one page block into page p: its header and items into `page`
// (and back to the file), its object file names into the block.
enum PageFileRead { PAGE_FILE_READ, PAGE_FILE_MISSING, PAGE_FILE_WRONG_SIZE, PAGE_FILE_FAILED };
PageFileRead readPageFile(DefinitionFile* file, uint32_t p, const char* path, TeletextPageDefinition* page);
