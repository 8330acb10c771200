// The object file (.TQO): a 19-byte header, the ObjectInfo block, the date labels ended by a
// 0 byte, and one raw Price per trading day from the first date on. This is the one codec of
// the format; every size and offset taken from a file is checked before it is used.
#pragma once
#include <cstddef>
#include <cstdint>

#include "objfile/packed_date.h"
#include "objfile/price.h"

constexpr size_t OBJECT_HEADER_SIZE = 19;
constexpr size_t OBJECT_INFO_SIZE = 558;       // version "01.60"
constexpr size_t OBJECT_INFO_SIZE_V100 = 272;  // version "01.00"
constexpr int LABEL_TEXT_SIZE = 20;
constexpr size_t PRICE_RECORD_SIZE = 4;  // one Price, little-endian
// A date label record: the text field of labelTextSize + 1 bytes and the date.
constexpr size_t labelRecordSize(int labelTextSize) { return size_t(labelTextSize) + 1 + 2; }
constexpr size_t LABEL_RECORD_SIZE = labelRecordSize(LABEL_TEXT_SIZE);
constexpr size_t GRAPH_LINE_COUNT = 8;
constexpr size_t GRAPH_FORMULA_SIZE = 42;
constexpr size_t VALUE_SCALE_COUNT = 4;
constexpr size_t VALUE_SCALE_TEXT_SIZE = 6;
// Offset of precisionBits inside ObjectInfo, the same in both versions.
constexpr size_t OBJECT_INFO_PRECISION_OFFSET = 150;

extern const char OBJECT_VERSION_CURRENT[6];  // "01.60"
extern const char OBJECT_VERSION_OLD[6];      // "01.00"

enum ObjectFileVersion : uint8_t { OBJECT_VERSION_160, OBJECT_VERSION_100, OBJECT_VERSION_OTHER };

enum ObjectFileStatus {
    OBJECT_OK,
    OBJECT_NOT_OBJECT_FILE,  // the magic is not "TQO"
    OBJECT_TRUNCATED,        // shorter than the header or the sizes it names
    OBJECT_BAD_LAYOUT,       // sizes or offsets that cannot be right
    OBJECT_NO_LABEL_END,     // the label list runs into the prices
};

// display flags bit 0: the currency sign goes after the price.
constexpr uint16_t DISPLAY_CURRENCY_AFTER = 0x0001;
// graph flags bit 2: the graph ends at the current date.
constexpr uint16_t GRAPH_ENDS_TODAY = 0x0004;

struct GraphLineDef {
    uint8_t formula[GRAPH_FORMULA_SIZE];  // formula text, NUL-terminated when shorter
    uint16_t format;                      // line-format word
};

struct ValueScaleDef {
    uint8_t text[VALUE_SCALE_TEXT_SIZE];
    uint16_t format;
};

// The descriptive block of an object. Text fields hold the file's bytes exactly, with one
// extra NUL so that they can always be used as strings.
struct ObjectInfo {
    char description[36 + 1];
    char market[36 + 1];
    char country[36 + 1];
    char source[36 + 1];
    uint8_t type;
    char currency[5 + 1];
    uint8_t precisionBits;
    uint8_t reserved151;
    uint8_t leftLabelWidth;
    uint8_t rightLabelWidth;
    uint8_t decimalsShown;
    uint8_t reserved155;
    uint16_t warnDifference;  // percent
    uint16_t displayFlags;
    uint16_t graphFlags;
    PackedDate graphFirstDate;
    uint16_t graphLength;
    GraphLineDef graphLines[GRAPH_LINE_COUNT];
    ValueScaleDef valueScales[VALUE_SCALE_COUNT];
    Price warnBelow;  // 0 = no lower limit
    Price warnAbove;  // 0 = no upper limit
};

struct ObjectFileHeader {
    char versionText[6];  // as stored, NUL added
    ObjectFileVersion version;
    PackedDate firstDate;
    uint8_t precision;
    uint8_t constant;
    uint32_t priceOffset;
    uint16_t infoSize;
    uint8_t labelTextSize;
};

struct DateLabelEntry {
    char text[LABEL_TEXT_SIZE + 1];
    PackedDate date;
};

// Decodes the first 19 bytes and checks the sizes and offsets they name against the file's
// length: the info block and at least the label end byte must fit before the prices, and
// the prices must start within the file. `size` is the number of bytes at `data`.
ObjectFileStatus decodeObjectHeader(const uint8_t* data, size_t size, uint64_t fileLength, ObjectFileHeader* out);
void encodeObjectHeader(const ObjectFileHeader& header, uint8_t out[OBJECT_HEADER_SIZE]);
// A current-version header for a file with `labelCount` labels.
ObjectFileHeader makeObjectHeader(PackedDate firstDate, uint8_t precisionBits, size_t labelCount);

// The info block in its size for the version (558 or 272 bytes, at least that many at `data`).
// Version "01.00" fills the fields it has; the others stay zero.
void decodeObjectInfo(const uint8_t* data, ObjectFileVersion version, ObjectInfo* out);
void encodeObjectInfo(const ObjectInfo& info, uint8_t out[OBJECT_INFO_SIZE]);
size_t objectInfoSize(ObjectFileVersion version);

// The layout of a file from its header: the label area starts after the info block and ends
// at the price offset; the price of day k (counted from the first date) is at
// priceOffset + 4k.
inline uint64_t labelAreaOffset(const ObjectFileHeader& h) { return OBJECT_HEADER_SIZE + uint64_t(h.infoSize); }
inline uint64_t priceOffsetOfDay(const ObjectFileHeader& h, uint64_t day) {
    return h.priceOffset + day * PRICE_RECORD_SIZE;
}
// The bytes of `count` prices.
constexpr size_t priceBytes(size_t count) { return count * PRICE_RECORD_SIZE; }

// Number of whole prices in a file; extra bytes after the last whole price are ignored.
inline uint32_t objectPriceCount(const ObjectFileHeader& h, uint64_t fileLength) {
    return fileLength > h.priceOffset ? uint32_t((fileLength - h.priceOffset) / PRICE_RECORD_SIZE) : 0;
}

enum LabelStep { LABEL_RECORD, LABEL_END, LABEL_MALFORMED };
// Decodes the label record at `offset` of a label area (the bytes from the end of the info
// block up to the price offset). Records are labelTextSize + 3 bytes.
LabelStep decodeDateLabel(const uint8_t* area, size_t areaSize, size_t offset, int labelTextSize,
                          DateLabelEntry* out);
// Walks the whole label area: the number of labels, or -1 when the list has no end byte.
long countDateLabels(const uint8_t* area, size_t areaSize, int labelTextSize);
void encodeDateLabel(const DateLabelEntry& label, uint8_t out[LABEL_RECORD_SIZE]);

// Size of a whole current-version file, and its encoding into `out` (that many bytes).
size_t objectFileSize(size_t labelCount, size_t priceCount);
void encodeObjectFile(const ObjectInfo& info, PackedDate firstDate, const DateLabelEntry* labels,
                      size_t labelCount, const Price* prices, size_t priceCount, uint8_t* out);
