#include "options/definition_file.h"

#include "module/path_helpers.h"
#include "module/service_args.h"
#include "options/options_texts.h"

namespace {

constexpr int SHOWN_PATH_CHARS = 30;

bool seekTo(DefinitionFile* f, uint64_t offset) {
    return f->hb->services.lseek(f->handle, int32_t(offset), DOS_SEEK_SET) == int32_t(offset);
}

bool writeAll(const HostServices& s, int handle, const void* data, size_t size) {
    return s.write(handle, data, unsigned(size)) == int(size);
}

bool readAll(const HostServices& s, int handle, void* data, size_t size) {
    return s.read(handle, data, unsigned(size)) == int(size);
}

uint64_t itemNameOffset(uint32_t p, int item) {
    return teletextPageBlockOffset(p) + TELETEXT_PAGE_AREA_SIZE + uint64_t(item) * TELETEXT_OBJECT_FILE_SIZE;
}

// A new file of one default page.
bool createWithDefaultPage(DefinitionFile* f, const char* channel) {
    const HostServices& s = f->hb->services;
    f->handle = s.creat(f->path, 0);
    if (f->handle < 0) return false;
    f->pageCount = 0;
    uint8_t header[TELETEXT_DEF_HEADER_SIZE];
    encodeTeletextDefHeader(header);
    if (!writeAll(s, f->handle, header, sizeof header) || !appendDefaultPage(f, channel)) {
        s.close(f->handle);
        f->handle = -1;
        s.unlink(f->path);
        return false;
    }
    return true;
}

}  // namespace

DefinitionOpen openDefinitionFile(HostBlock* hb, DefinitionFile* f, bool readOnly, const char* newChannel) {
    const HostServices& s = hb->services;
    f->hb = hb;
    f->handle = -1;
    f->pageCount = 0;
    joinPath(f->path, sizeof f->path, hb->programDirectory, TELETEXT_DEF_FILE_NAME, "");
    f->handle = s.open(f->path, (readOnly ? DOS_O_RDONLY : DOS_O_RDWR) | DOS_O_BINARY);
    if (f->handle < 0) {
        FindRecord found;
        bool exists = s.findfirst(f->path, &found, 0) == 0;
        if (exists) return DEFINITION_FAILED;
        if (!newChannel) return DEFINITION_MISSING;
        return createWithDefaultPage(f, newChannel) ? DEFINITION_CREATED : DEFINITION_FAILED;
    }
    int32_t length = s.filelength(f->handle);
    uint8_t header[TELETEXT_DEF_HEADER_SIZE] = {};
    size_t got = length >= int32_t(TELETEXT_DEF_HEADER_SIZE) && readAll(s, f->handle, header, sizeof header)
                     ? TELETEXT_DEF_HEADER_SIZE : 0;
    uint32_t pages = 0;
    TeletextDefStatus status = decodeTeletextDefHeader(header, got, length < 0 ? 0 : uint64_t(length), &pages);
    // Only whole page blocks: a file with bytes after its last block is not one this
    // program wrote, and is left alone.
    if (status == TELETEXT_DEF_OK && (length < 0 || uint64_t(length) != teletextPageBlockOffset(pages)))
        status = TELETEXT_DEF_INVALID;
    if (status != TELETEXT_DEF_OK) {
        s.close(f->handle);
        f->handle = -1;
        return status == TELETEXT_DEF_INCOMPATIBLE ? DEFINITION_INCOMPATIBLE : DEFINITION_INVALID;
    }
    f->pageCount = pages;
    return DEFINITION_OPENED;
}

void closeDefinitionFile(DefinitionFile* f) {
    if (f->handle >= 0) f->hb->services.close(f->handle);
    f->handle = -1;
}

void reportDefinitionFile(HostBlock* hb, DefinitionOpen result, const char* path) {
    const HostServices& s = hb->services;
    char shown[SHOWN_PATH_CHARS + 1];
    s.fit_text(path, FIT_PATH, SHOWN_PATH_CHARS, shown);
    const char* line = result == DEFINITION_INCOMPATIBLE ? MSG_DEF_INCOMPATIBLE
                       : result == DEFINITION_INVALID    ? MSG_DEF_INVALID
                                                         : MSG_PROBLEM_OPENING;
    s.message_box(TITLE_ERROR, line, shown, result == DEFINITION_FAILED ? "" : MSG_DEF_LEFT_ALONE, "", "", "",
                  BUTTON_OK_SOLE, BOX_MESSAGE);
}

bool readPageArea(DefinitionFile* f, uint32_t p, TeletextPageDefinition* page) {
    uint8_t area[TELETEXT_PAGE_AREA_SIZE];
    if (p >= f->pageCount || !seekTo(f, teletextPageBlockOffset(p)) || !readAll(f->hb->services, f->handle, area, sizeof area))
        return false;
    decodeTeletextPageArea(area, page);
    return true;
}

bool writePageArea(DefinitionFile* f, uint32_t p, const TeletextPageDefinition& page) {
    uint8_t area[TELETEXT_PAGE_AREA_SIZE];
    encodeTeletextPageArea(page, area);
    return p < f->pageCount && seekTo(f, teletextPageBlockOffset(p)) && writeAll(f->hb->services, f->handle, area, sizeof area);
}

bool readObjectName(DefinitionFile* f, uint32_t p, int item, char out[TELETEXT_OBJECT_FILE_SIZE]) {
    out[0] = 0;
    if (p >= f->pageCount || item < 0 || item >= TELETEXT_ITEM_COUNT || !seekTo(f, itemNameOffset(p, item))) return false;
    if (!readAll(f->hb->services, f->handle, out, TELETEXT_OBJECT_FILE_SIZE)) {
        out[0] = 0;
        return false;
    }
    out[TELETEXT_OBJECT_FILE_SIZE - 1] = 0;
    return true;
}

bool writeObjectName(DefinitionFile* f, uint32_t p, int item, const char* name) {
    char record[TELETEXT_OBJECT_FILE_SIZE] = {};
    for (size_t i = 0; name[i] && i + 1 < TELETEXT_OBJECT_FILE_SIZE; i++) record[i] = name[i];
    return p < f->pageCount && item >= 0 && item < TELETEXT_ITEM_COUNT && seekTo(f, itemNameOffset(p, item)) &&
           writeAll(f->hb->services, f->handle, record, sizeof record);
}

bool appendDefaultPage(DefinitionFile* f, const char* channel) {
    const HostServices& s = f->hb->services;
    TeletextPageDefinition* page = static_cast<TeletextPageDefinition*>(s.alloc_far(sizeof(TeletextPageDefinition), 0));
    uint8_t* block = static_cast<uint8_t*>(s.alloc_far(TELETEXT_PAGE_BLOCK_SIZE, 0));
    bool ok = page && block;
    if (ok) {
        defaultTeletextPage(page, channel);
        encodeTeletextPageBlock(*page, block);
        ok = seekTo(f, teletextPageBlockOffset(f->pageCount)) && writeAll(s, f->handle, block, TELETEXT_PAGE_BLOCK_SIZE);
    }
    if (ok) f->pageCount++;
    if (page) s.free_far(page, 0);
    if (block) s.free_far(block, 0);
    return ok;
}

RewriteResult rewriteDefinitionFile(DefinitionFile* f, const uint32_t* order, uint32_t count, const uint8_t* enabled,
                                    bool progress, char tempPath[DOS_MAXPATH]) {
    const HostServices& s = f->hb->services;
    s.strcpy(tempPath, f->hb->programDirectory);
    int out = s.create_temp(tempPath);
    if (out < 0) return REWRITE_NO_TEMP;
    uint8_t* block = static_cast<uint8_t*>(s.alloc_far(TELETEXT_PAGE_BLOCK_SIZE, 0));
    uint8_t header[TELETEXT_DEF_HEADER_SIZE];
    encodeTeletextDefHeader(header);
    bool ok = block && writeAll(s, out, header, sizeof header);
    if (progress) s.progress_begin();
    for (uint32_t i = 0; ok && i < count; i++) {
        ok = order[i] < f->pageCount && seekTo(f, teletextPageBlockOffset(order[i])) &&
             readAll(s, f->handle, block, TELETEXT_PAGE_BLOCK_SIZE);
        if (!ok) break;
        if (enabled) {
            TeletextPageHeader h;
            decodeTeletextPageHeader(block, &h);
            h.flags = uint16_t(enabled[i] ? (h.flags | TELETEXT_PAGE_ENABLED) : (h.flags & ~TELETEXT_PAGE_ENABLED));
            encodeTeletextPageHeader(h, block);
        }
        for (int item = 0; item < TELETEXT_ITEM_COUNT; item++) {
            uint8_t* name = block + TELETEXT_PAGE_AREA_SIZE + size_t(item) * TELETEXT_OBJECT_FILE_SIZE;
            if (name[0] == 0) s.memset(name, 0, TELETEXT_OBJECT_FILE_SIZE);
        }
        ok = writeAll(s, out, block, TELETEXT_PAGE_BLOCK_SIZE);
        if (progress) s.progress_step(i + 1, count);
    }
    if (progress) s.progress_end();
    if (block) s.free_far(block, 0);
    if (s.close(out) != 0) ok = false;
    if (!ok) {
        s.unlink(tempPath);
        return REWRITE_FAILED;
    }
    // The old file is closed only to be replaced; if that fails it is opened again as it was.
    s.close(f->handle);
    f->handle = -1;
    bool replaced = s.replace_file(tempPath, f->path) == 0;
    if (!replaced) s.unlink(tempPath);
    f->handle = s.open(f->path, DOS_O_RDWR | DOS_O_BINARY);
    if (replaced) f->pageCount = count;
    return replaced && f->handle >= 0 ? REWRITE_DONE : REWRITE_FAILED;
}

bool pageFileName(const HostBlock* hb, const TeletextPageHeader& header, char out[DOS_MAXPATH]) {
    out[0] = 0;
    if (!isValidRecordName(header.channel)) return false;
    char name[TELETEXT_CHANNEL_SIZE + 8];
    int page = teletextPageNumber(header);
    size_t n = 0;
    for (; header.channel[n]; n++) name[n] = header.channel[n];
    name[n++] = '.';
    name[n++] = char('0' + page / 100 % 10);
    name[n++] = char('0' + page / 10 % 10);
    name[n++] = char('0' + page % 10);
    name[n] = 0;
    joinPath(out, DOS_MAXPATH, hb->programDirectory, name, "");
    return true;
}

bool writePageFile(DefinitionFile* f, uint32_t p, const char* path) {
    const HostServices& s = f->hb->services;
    uint8_t* block = static_cast<uint8_t*>(s.alloc_far(TELETEXT_PAGE_BLOCK_SIZE, 0));
    if (!block) return false;
    bool ok = p < f->pageCount && seekTo(f, teletextPageBlockOffset(p)) && readAll(s, f->handle, block, TELETEXT_PAGE_BLOCK_SIZE);
    int out = ok ? s.creat(path, 0) : -1;
    ok = out >= 0 && writeAll(s, out, block, TELETEXT_PAGE_BLOCK_SIZE);
    if (out >= 0 && s.close(out) != 0) ok = false;
    s.free_far(block, 0);
    return ok;
}

PageFileRead readPageFile(DefinitionFile* f, uint32_t p, const char* path, TeletextPageDefinition* page) {
    const HostServices& s = f->hb->services;
    int in = s.open(path, DOS_O_RDONLY | DOS_O_BINARY);
    if (in < 0) return PAGE_FILE_MISSING;
    if (s.filelength(in) != int32_t(TELETEXT_PAGE_BLOCK_SIZE)) {
        s.close(in);
        return PAGE_FILE_WRONG_SIZE;
    }
    uint8_t* block = static_cast<uint8_t*>(s.alloc_far(TELETEXT_PAGE_BLOCK_SIZE, 0));
    bool ok = block && readAll(s, in, block, TELETEXT_PAGE_BLOCK_SIZE);
    s.close(in);
    if (ok) {
        decodeTeletextPageArea(block, page);
        ok = writePageArea(f, p, *page) && seekTo(f, itemNameOffset(p, 0)) &&
             writeAll(s, f->handle, block + TELETEXT_PAGE_AREA_SIZE, TELETEXT_PAGE_BLOCK_SIZE - TELETEXT_PAGE_AREA_SIZE);
    }
    if (block) s.free_far(block, 0);
    return ok ? PAGE_FILE_READ : PAGE_FILE_FAILED;
}
