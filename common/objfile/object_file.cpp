#include "objfile/object_file.h"

#include <cstring>

#include "objfile/byte_order.h"

const char OBJECT_VERSION_CURRENT[6] = "01.60";
const char OBJECT_VERSION_OLD[6] = "01.00";

namespace {

// Field offsets of ObjectInfo, version "01.60".
enum : size_t {
    INFO_DESCRIPTION = 0,
    INFO_MARKET = 36,
    INFO_COUNTRY = 72,
    INFO_SOURCE = 108,
    INFO_TYPE = 144,
    INFO_CURRENCY = 145,
    INFO_PRECISION = OBJECT_INFO_PRECISION_OFFSET,
    INFO_RESERVED151 = 151,
    INFO_LEFT_WIDTH = 152,
    INFO_RIGHT_WIDTH = 153,
    INFO_DECIMALS = 154,
    INFO_RESERVED155 = 155,
    INFO_WARN_DIFF = 156,
    INFO_DISPLAY_FLAGS = 158,
    INFO_GRAPH_FLAGS = 160,
    INFO_GRAPH_FIRST = 162,
    INFO_GRAPH_LENGTH = 164,
    INFO_GRAPH_LINES = 166,
    INFO_VALUE_SCALES = 518,
    INFO_WARN_BELOW = 550,
    INFO_WARN_ABOVE = 554,
};

// The fields of version "01.00" that sit elsewhere.
enum : size_t {
    V100_DECIMALS = 157,
    V100_WARN_DIFF = 158,
    V100_DISPLAY_FLAGS = 160,
    V100_WARN_BELOW = 264,
    V100_WARN_ABOVE = 268,
};

void copyBytes(char* dst, const uint8_t* src, size_t width) {
    std::memcpy(dst, src, width);
    dst[width] = 0;
}

}  // namespace

ObjectFileStatus decodeObjectHeader(const uint8_t* data, size_t size, uint64_t fileLength, ObjectFileHeader* out) {
    if (size < 3 || fileLength < 3) return OBJECT_TRUNCATED;
    if (std::memcmp(data, "TQO", 3) != 0) return OBJECT_NOT_OBJECT_FILE;
    if (size < OBJECT_HEADER_SIZE || fileLength < OBJECT_HEADER_SIZE) return OBJECT_TRUNCATED;
    ObjectFileHeader h{};
    copyBytes(h.versionText, data + 3, 5);
    h.version = std::memcmp(h.versionText, OBJECT_VERSION_CURRENT, 5) == 0 ? OBJECT_VERSION_160
                : std::memcmp(h.versionText, OBJECT_VERSION_OLD, 5) == 0   ? OBJECT_VERSION_100
                                                                           : OBJECT_VERSION_OTHER;
    h.firstDate = readLe16(data + 8);
    h.precision = data[10];
    h.constant = data[11];
    h.priceOffset = readLe32(data + 12);
    h.infoSize = readLe16(data + 16);
    h.labelTextSize = data[18];
    *out = h;
    size_t needInfo = h.version == OBJECT_VERSION_OTHER ? OBJECT_INFO_PRECISION_OFFSET + 1 : objectInfoSize(h.version);
    if (h.infoSize < needInfo || h.labelTextSize == 0) return OBJECT_BAD_LAYOUT;
    uint64_t labelsAt = labelAreaOffset(h);
    if (h.priceOffset < labelsAt + 1) return OBJECT_BAD_LAYOUT;
    if (h.priceOffset > fileLength) return OBJECT_TRUNCATED;
    return OBJECT_OK;
}

void encodeObjectHeader(const ObjectFileHeader& h, uint8_t out[OBJECT_HEADER_SIZE]) {
    std::memcpy(out, "TQO", 3);
    std::memcpy(out + 3, h.versionText, 5);
    writeLe16(out + 8, h.firstDate);
    out[10] = h.precision;
    out[11] = h.constant;
    writeLe32(out + 12, h.priceOffset);
    writeLe16(out + 16, h.infoSize);
    out[18] = h.labelTextSize;
}

ObjectFileHeader makeObjectHeader(PackedDate firstDate, uint8_t precisionBits, size_t labelCount) {
    ObjectFileHeader h{};
    std::memcpy(h.versionText, OBJECT_VERSION_CURRENT, 6);
    h.version = OBJECT_VERSION_160;
    h.firstDate = firstDate;
    h.precision = precisionBits;
    h.constant = 1;
    h.infoSize = OBJECT_INFO_SIZE;
    h.labelTextSize = LABEL_TEXT_SIZE;
    h.priceOffset = uint32_t(OBJECT_HEADER_SIZE + OBJECT_INFO_SIZE + labelCount * LABEL_RECORD_SIZE + 1);
    return h;
}

size_t objectInfoSize(ObjectFileVersion version) {
    return version == OBJECT_VERSION_100 ? OBJECT_INFO_SIZE_V100 : OBJECT_INFO_SIZE;
}

void decodeObjectInfo(const uint8_t* d, ObjectFileVersion version, ObjectInfo* out) {
    ObjectInfo info{};
    copyBytes(info.description, d + INFO_DESCRIPTION, 36);
    copyBytes(info.market, d + INFO_MARKET, 36);
    copyBytes(info.country, d + INFO_COUNTRY, 36);
    copyBytes(info.source, d + INFO_SOURCE, 36);
    info.type = d[INFO_TYPE];
    copyBytes(info.currency, d + INFO_CURRENCY, 5);
    info.precisionBits = d[INFO_PRECISION];
    if (version == OBJECT_VERSION_100) {
        info.decimalsShown = d[V100_DECIMALS];
        info.warnDifference = readLe16(d + V100_WARN_DIFF);
        info.displayFlags = readLe16(d + V100_DISPLAY_FLAGS);
        info.warnBelow = readLe32(d + V100_WARN_BELOW);
        info.warnAbove = readLe32(d + V100_WARN_ABOVE);
        *out = info;
        return;
    }
    info.reserved151 = d[INFO_RESERVED151];
    info.leftLabelWidth = d[INFO_LEFT_WIDTH];
    info.rightLabelWidth = d[INFO_RIGHT_WIDTH];
    info.decimalsShown = d[INFO_DECIMALS];
    info.reserved155 = d[INFO_RESERVED155];
    info.warnDifference = readLe16(d + INFO_WARN_DIFF);
    info.displayFlags = readLe16(d + INFO_DISPLAY_FLAGS);
    info.graphFlags = readLe16(d + INFO_GRAPH_FLAGS);
    info.graphFirstDate = readLe16(d + INFO_GRAPH_FIRST);
    info.graphLength = readLe16(d + INFO_GRAPH_LENGTH);
    for (size_t i = 0; i < GRAPH_LINE_COUNT; i++) {
        const uint8_t* p = d + INFO_GRAPH_LINES + i * 44;
        std::memcpy(info.graphLines[i].formula, p, GRAPH_FORMULA_SIZE);
        info.graphLines[i].format = readLe16(p + GRAPH_FORMULA_SIZE);
    }
    for (size_t i = 0; i < VALUE_SCALE_COUNT; i++) {
        const uint8_t* p = d + INFO_VALUE_SCALES + i * 8;
        std::memcpy(info.valueScales[i].text, p, VALUE_SCALE_TEXT_SIZE);
        info.valueScales[i].format = readLe16(p + VALUE_SCALE_TEXT_SIZE);
    }
    info.warnBelow = readLe32(d + INFO_WARN_BELOW);
    info.warnAbove = readLe32(d + INFO_WARN_ABOVE);
    *out = info;
}

void encodeObjectInfo(const ObjectInfo& info, uint8_t d[OBJECT_INFO_SIZE]) {
    std::memcpy(d + INFO_DESCRIPTION, info.description, 36);
    std::memcpy(d + INFO_MARKET, info.market, 36);
    std::memcpy(d + INFO_COUNTRY, info.country, 36);
    std::memcpy(d + INFO_SOURCE, info.source, 36);
    d[INFO_TYPE] = info.type;
    std::memcpy(d + INFO_CURRENCY, info.currency, 5);
    d[INFO_PRECISION] = info.precisionBits;
    d[INFO_RESERVED151] = info.reserved151;
    d[INFO_LEFT_WIDTH] = info.leftLabelWidth;
    d[INFO_RIGHT_WIDTH] = info.rightLabelWidth;
    d[INFO_DECIMALS] = info.decimalsShown;
    d[INFO_RESERVED155] = info.reserved155;
    writeLe16(d + INFO_WARN_DIFF, info.warnDifference);
    writeLe16(d + INFO_DISPLAY_FLAGS, info.displayFlags);
    writeLe16(d + INFO_GRAPH_FLAGS, info.graphFlags);
    writeLe16(d + INFO_GRAPH_FIRST, info.graphFirstDate);
    writeLe16(d + INFO_GRAPH_LENGTH, info.graphLength);
    for (size_t i = 0; i < GRAPH_LINE_COUNT; i++) {
        uint8_t* p = d + INFO_GRAPH_LINES + i * 44;
        std::memcpy(p, info.graphLines[i].formula, GRAPH_FORMULA_SIZE);
        writeLe16(p + GRAPH_FORMULA_SIZE, info.graphLines[i].format);
    }
    for (size_t i = 0; i < VALUE_SCALE_COUNT; i++) {
        uint8_t* p = d + INFO_VALUE_SCALES + i * 8;
        std::memcpy(p, info.valueScales[i].text, VALUE_SCALE_TEXT_SIZE);
        writeLe16(p + VALUE_SCALE_TEXT_SIZE, info.valueScales[i].format);
    }
    writeLe32(d + INFO_WARN_BELOW, info.warnBelow);
    writeLe32(d + INFO_WARN_ABOVE, info.warnAbove);
}

LabelStep decodeDateLabel(const uint8_t* area, size_t areaSize, size_t offset, int labelTextSize,
                          DateLabelEntry* out) {
    if (offset >= areaSize) return LABEL_MALFORMED;
    if (area[offset] == 0) return LABEL_END;
    size_t textBytes = size_t(labelTextSize) + 1;
    if (areaSize - offset < textBytes + 2) return LABEL_MALFORMED;
    // At most LABEL_TEXT_SIZE characters are significant, whatever the file's field size.
    readFixedText(out->text, sizeof out->text, area + offset,
                  textBytes < size_t(LABEL_TEXT_SIZE) ? textBytes : size_t(LABEL_TEXT_SIZE));
    out->date = readLe16(area + offset + textBytes);
    return LABEL_RECORD;
}

long countDateLabels(const uint8_t* area, size_t areaSize, int labelTextSize) {
    size_t record = labelRecordSize(labelTextSize);
    long n = 0;
    DateLabelEntry label;
    for (size_t off = 0;; off += record, n++) {
        LabelStep step = decodeDateLabel(area, areaSize, off, labelTextSize, &label);
        if (step == LABEL_END) return n;
        if (step == LABEL_MALFORMED) return -1;
    }
}

void encodeDateLabel(const DateLabelEntry& label, uint8_t out[LABEL_RECORD_SIZE]) {
    writeFixedText(out, label.text, LABEL_TEXT_SIZE + 1);
    writeLe16(out + LABEL_TEXT_SIZE + 1, label.date);
}

size_t objectFileSize(size_t labelCount, size_t priceCount) {
    return OBJECT_HEADER_SIZE + OBJECT_INFO_SIZE + labelCount * LABEL_RECORD_SIZE + 1 + priceBytes(priceCount);
}

void encodeObjectFile(const ObjectInfo& info, PackedDate firstDate, const DateLabelEntry* labels,
                      size_t labelCount, const Price* prices, size_t priceCount, uint8_t* out) {
    ObjectFileHeader h = makeObjectHeader(firstDate, info.precisionBits, labelCount);
    encodeObjectHeader(h, out);
    uint8_t* p = out + OBJECT_HEADER_SIZE;
    encodeObjectInfo(info, p);
    p += OBJECT_INFO_SIZE;
    for (size_t i = 0; i < labelCount; i++, p += LABEL_RECORD_SIZE) encodeDateLabel(labels[i], p);
    *p++ = 0;
    for (size_t i = 0; i < priceCount; i++, p += 4) writeLe32(p, prices[i]);
}
