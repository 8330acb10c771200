#include "filestore/object_loader.h"

#include <cstring>
#include <vector>

#include "filestore/file_names.h"
#include "module/dos_types.h"
#include "module/path_helpers.h"
#include "objfile/byte_order.h"

namespace {

constexpr unsigned READ_PIECE = 65535;

// The calendar position of a date through the host's calendar, or NO_POSITION.
CalendarPos positionOf(HostBlock* hb, PackedDate date) {
    const PackedDate* entry = hb->services.calendar_position(date);
    if (!entry || !hb->calendar) return NO_POSITION;
    return CalendarPos(entry - hb->calendar);
}

PackedDate dateAt(HostBlock* hb, CalendarPos pos) {
    return pos >= 0 && pos < hb->calendarLength ? hb->calendar[pos] : PackedDate(0);
}

bool readAll(HostBlock* hb, int handle, void* buffer, uint32_t size) {
    uint8_t* p = static_cast<uint8_t*>(buffer);
    while (size > 0) {
        unsigned piece = size > READ_PIECE ? READ_PIECE : unsigned(size);
        if (hb->services.read(handle, p, piece) != int(piece)) return false;
        p += piece;
        size -= piece;
    }
    return true;
}

// Everything after the record was created; the record is removed again on failure.
ObjectLoadResult readObjectBody(HostBlock* hb, int handle, const ObjectFileHeader& header, uint32_t fileLength,
                                ObjectRecord* object, CalendarPos p0, CalendarPos p1) {
    const HostServices& s = hb->services;
    CalendarPos first = positionOf(hb, header.firstDate);
    if (first == NO_POSITION) return LOAD_READ_ERROR;

    // The info block and the label area, up to the price offset.
    uint32_t areaSize = header.priceOffset - OBJECT_HEADER_SIZE;
    std::vector<uint8_t> area(areaSize);
    if (s.lseek(handle, int32_t(OBJECT_HEADER_SIZE), DOS_SEEK_SET) < 0 || !readAll(hb, handle, area.data(), areaSize))
        return LOAD_READ_ERROR;
    decodeObjectInfo(area.data(), header.version, &object->info);
    if (object->info.precisionBits > MAX_PRECISION_BITS) return LOAD_READ_ERROR;

    const uint8_t* labels = area.data() + header.infoSize;
    size_t labelBytes = areaSize - header.infoSize;
    PackedDate from = dateAt(hb, p0), to = dateAt(hb, p1);
    size_t record = labelRecordSize(header.labelTextSize);
    for (size_t offset = 0;; offset += record) {
        DateLabelEntry label;
        LabelStep step = decodeDateLabel(labels, labelBytes, offset, header.labelTextSize, &label);
        if (step == LABEL_END) break;
        if (step == LABEL_MALFORMED) return LOAD_READ_ERROR;
        if (label.date >= from && label.date <= to && !s.add_date_label(object, label.date, label.text))
            return LOAD_NO_MEMORY;
    }

    uint32_t count = objectPriceCount(header, fileLength);
    object->endPos = first + CalendarPos(count);
    object->dayCount = 0;
    object->prices = nullptr;
    if (p1 < first || first + CalendarPos(count) <= p0 || p1 < p0) {
        object->firstPos = 0;  // the calendar base
        return LOAD_OK;
    }
    CalendarPos start = first < p0 ? p0 : first;
    CalendarPos end = first + CalendarPos(count) - 1;
    if (end > p1) end = p1;
    uint32_t days = uint32_t(end - start + 1);
    if (days > 0xFFFF) days = 0xFFFF;  // what the record's day count can hold
    if (s.lseek(handle, int32_t(priceOffsetOfDay(header, uint32_t(start - first))), DOS_SEEK_SET) < 0)
        return LOAD_READ_ERROR;
    Price* prices = static_cast<Price*>(s.alloc_far(uint32_t(priceBytes(days)), 1));
    if (!prices) return LOAD_NO_MEMORY;
    object->prices = prices;  // freed with the record if the read fails
    std::vector<uint8_t> raw(priceBytes(days));
    if (!readAll(hb, handle, raw.data(), uint32_t(raw.size()))) return LOAD_READ_ERROR;
    for (uint32_t i = 0; i < days; i++) prices[i] = readLe32(raw.data() + priceBytes(i));
    object->firstPos = start;
    object->dayCount = uint16_t(days);
    return LOAD_OK;
}

ObjectLoadResult loadLocked(HostBlock* hb, const char* name, const char* path, CalendarPos p0, CalendarPos p1) {
    const HostServices& s = hb->services;
    if (s.find_object(name)) return LOAD_IN_MEMORY;
    if (!isValidRecordName(name)) return LOAD_OPEN_FAILED;
    // The record keeps the path to save to: a path it cannot hold whole is refused here.
    if (std::strlen(path) > RECORD_PATH_SIZE - 1) return LOAD_PATH_TOO_LONG;
    int handle = s.open(path, DOS_O_RDONLY | DOS_O_BINARY | DOS_SH_DENYNONE);
    if (handle < 0) return LOAD_OPEN_FAILED;

    ObjectLoadResult result = LOAD_OK;
    uint8_t head[OBJECT_HEADER_SIZE];
    int got = s.read(handle, head, sizeof head);
    int32_t length = s.filelength(handle);
    ObjectFileHeader header{};
    if (got < 3 || length < 0) {
        result = LOAD_READ_ERROR;
    } else {
        ObjectFileStatus status = decodeObjectHeader(head, size_t(got), uint64_t(length), &header);
        if (status == OBJECT_NOT_OBJECT_FILE) result = LOAD_NOT_OBJECT;
        else if (got < int(OBJECT_HEADER_SIZE)) result = LOAD_READ_ERROR;
        else if (header.version != OBJECT_VERSION_160) result = LOAD_BAD_VERSION;
        else if (status != OBJECT_OK || header.precision > MAX_PRECISION_BITS) result = LOAD_READ_ERROR;
    }
    if (result == LOAD_OK) {
        ObjectRecord* object = s.create_object(name);
        if (!object) {
            result = LOAD_NO_MEMORY;
        } else {
            std::strncpy(object->path, path, RECORD_PATH_SIZE - 1);
            object->path[RECORD_PATH_SIZE - 1] = 0;
            result = readObjectBody(hb, handle, header, uint32_t(length), object, p0, p1);
            if (result != LOAD_OK) {
                s.delete_object(object);  // no half-read object stays
            } else {
                object->modified = 0;
                s.file_stamp(path, &object->diskStamp);
            }
        }
    }
    s.close(handle);
    return result;
}

}  // namespace

void finishInterruptedSave(HostBlock* hb, const char* path) {
    const HostServices& s = hb->services;
    char temp[RECORD_PATH_SIZE + 8];
    withExtension(path, "TMP", temp, sizeof temp);
    if (!temp[0] || fileExists(hb, path) || !fileExists(hb, temp)) return;
    int handle = s.open(temp, DOS_O_RDONLY | DOS_O_BINARY | DOS_SH_DENYNONE);
    if (handle < 0) return;
    uint8_t head[OBJECT_HEADER_SIZE];
    int got = s.read(handle, head, sizeof head);
    int32_t length = s.filelength(handle);
    s.close(handle);
    ObjectFileHeader header{};
    // The price offset is written last: a temporary file that has it is complete.
    if (got == int(OBJECT_HEADER_SIZE) && length >= 0 &&
        decodeObjectHeader(head, sizeof head, uint64_t(length), &header) == OBJECT_OK &&
        header.version == OBJECT_VERSION_160)
        s.rename(temp, path);
}

ObjectLoadResult loadObject(HostBlock* hb, const char* name, const char* path, CalendarPos p0, CalendarPos p1) {
    const HostServices& s = hb->services;
    int token = s.file_busy_begin(path);
    finishInterruptedSave(hb, path);
    ObjectLoadResult result = loadLocked(hb, name, path, p0, p1);
    s.file_busy_end(token);
    if (result == LOAD_OK) bindSetElements(hb, s.find_object(name));
    return result;
}

void bindSetElements(HostBlock* hb, ObjectRecord* object) {
    if (!object) return;
    const HostServices& s = hb->services;
    ObjectSet* set;
    for (SetElement* e = s.next_set_element_named(object->name, nullptr, &set); e;
         e = s.next_set_element_named(object->name, e, &set)) {
        if (e->object || s.strcmp(e->name, object->name) != 0) continue;
        e->object = object;
        if (s.strcmp(e->path, object->path) != 0 && !fileExists(hb, e->path)) {
            resolveStoredPath(hb, e->path, RECORD_PATH_SIZE, object->path);
            set->modified = 1;
        }
    }
}
