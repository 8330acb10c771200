#include "startup/factory_table.h"

#include <cstring>

namespace {

constexpr size_t PATH = 61, CHANNEL = 9;
constexpr size_t OBJ = 678;  // the default object description

std::vector<FactoryField> build() {
    std::vector<FactoryField> f = {
        {"tuner printer port", 0, FIELD_BYTE, 2, nullptr, 0},
        {"export directory", 1, FIELD_TEXT, 0, "<program>", PATH},
        {"screen saver delay", 62, FIELD_BYTE, 5, nullptr, 0},
        {"import directory", 63, FIELD_TEXT, 0, "<program>", PATH},
        {"log directory", 124, FIELD_TEXT, 0, "<program>", PATH},
        {"double-click interval", 185, FIELD_BYTE, 7, nullptr, 0},
        {"objects directory", 186, FIELD_TEXT, 0, "<program>", PATH},
        {"sets directory", 247, FIELD_TEXT, 0, "<program>", PATH},
        {"open dialog kind", 308, FIELD_BYTE, 1, nullptr, 0},
        {"printer port", 309, FIELD_TEXT, 0, "LPT1", 5},
        {"form feed", 314, FIELD_BYTE, 0, nullptr, 0},
        {"printer setup", 315, FIELD_TEXT, 0, "", 31},
        {"log levels", 346, FIELD_BYTE, 7, nullptr, 0},
        {"temporary directory", 347, FIELD_TEXT, 0, "", PATH},
        {"time format", 408, FIELD_BYTE, 1, nullptr, 0},
        {"teletext hardware", 499, FIELD_BYTE, 0, nullptr, 0},
        {"set time from teletext", 590, FIELD_BYTE, 1, nullptr, 0},
        {"time channel", 591, FIELD_TEXT, 0, "NL3", CHANNEL},
        {"tuning hardware", 600, FIELD_BYTE, 0, nullptr, 0},
        // arrange icons 2, cursor blink, alert beep, no backups, blink rate 3 << 5
        {"desktop options 602", 602, FIELD_WORD, 0x006E, nullptr, 0},
        {"option word 604", 604, FIELD_WORD, 2593, nullptr, 0},
        // error beep, always corner 1 << 1, never corner 2 << 3, saver on, insert mode, trim log
        {"environment options 606", 606, FIELD_WORD, 0x0173, nullptr, 0},
        {"log lines to keep", 608, FIELD_WORD, 1000, nullptr, 0},
        {"open period begin", 610, FIELD_WORD, 0, nullptr, 0},
        {"open includes set objects", 612, FIELD_WORD, 1, nullptr, 0},
        {"open period length", 614, FIELD_WORD, 2000, nullptr, 0},
        // ends today, Repeat 2 << 1, capture alert, bit 5, trash 3 << 6, EMS, XMS
        {"open options 616", 616, FIELD_WORD, 0x03F5, nullptr, 0},
        // General: short weekday, two-digit day, month and year, DMY, "/", flag
        {"General word 0", 658, FIELD_WORD, 0x0214, nullptr, 0},
        {"General word 1", 660, FIELD_WORD, 0x012F, nullptr, 0},
        // day level: full weekday only
        {"day level word 0", 662, FIELD_WORD, 0x0349, nullptr, 0},
        {"day level word 1", 664, FIELD_WORD, 0x0000, nullptr, 0},
        // week level: two-digit day, month, year, DMY, "/"
        {"week level word 0", 666, FIELD_WORD, 0x0216, nullptr, 0},
        {"week level word 1", 668, FIELD_WORD, 0x002F, nullptr, 0},
        // month level: short month name only
        {"month level word 0", 670, FIELD_WORD, 0x032A, nullptr, 0},
        {"month level word 1", 672, FIELD_WORD, 0x0000, nullptr, 0},
        // year level: two-digit year only, "/"
        {"year level word 0", 674, FIELD_WORD, 0x024A, nullptr, 0},
        {"year level word 1", 676, FIELD_WORD, 0x002F, nullptr, 0},

        {"object description", OBJ + 0, FIELD_TEXT, 0, "", 36},
        {"object market", OBJ + 36, FIELD_TEXT, 0, "", 36},
        {"object country", OBJ + 72, FIELD_TEXT, 0, "", 36},
        {"object source", OBJ + 108, FIELD_TEXT, 0, "", 36},
        {"object type", OBJ + 144, FIELD_BYTE, 0, nullptr, 0},
        {"object currency", OBJ + 145, FIELD_TEXT, 0, "f", 5},
        {"object precisionBits", OBJ + 150, FIELD_BYTE, 8, nullptr, 0},
        {"graph date level", OBJ + 151, FIELD_BYTE, 0, nullptr, 0},
        {"left axis label width", OBJ + 152, FIELD_BYTE, 6, nullptr, 0},
        {"right axis label width", OBJ + 153, FIELD_BYTE, 6, nullptr, 0},
        {"decimals shown", OBJ + 154, FIELD_BYTE, 2, nullptr, 0},
        {"warn difference", OBJ + 156, FIELD_WORD, 5, nullptr, 0},
        // auto data labels, box, vertical and horizontal major grid, grid styles 1, time major ticks 3
        {"display flags", OBJ + 158, FIELD_WORD, 0xC956, nullptr, 0},
        // time minor ticks 3, use current date, value major and minor ticks 3
        {"graph flags", OBJ + 160, FIELD_WORD, 0x007F, nullptr, 0},
        {"graph begin date 1 Jan 1980", OBJ + 162, FIELD_WORD, 0x0021, nullptr, 0},
        {"graph length", OBJ + 164, FIELD_WORD, 5, nullptr, 0},
        {"line 1 formula", OBJ + 166, FIELD_TEXT, 0, "PRICE(CUROBJ())", 42},
        {"scale 1 unit", OBJ + 518, FIELD_TEXT, 0, "f", 6},
        {"scale 1 format", OBJ + 524, FIELD_WORD, 0x0004, nullptr, 0},
        {"scale 2 unit", OBJ + 526, FIELD_TEXT, 0, "%", 6},
        {"scale 2 format", OBJ + 532, FIELD_WORD, 0x0005, nullptr, 0},
        {"scale 3 unit", OBJ + 534, FIELD_TEXT, 0, "", 6},
        {"scale 3 format", OBJ + 540, FIELD_WORD, 0x0004, nullptr, 0},
        {"scale 4 unit", OBJ + 542, FIELD_TEXT, 0, "", 6},
        {"scale 4 format", OBJ + 548, FIELD_WORD, 0x0004, nullptr, 0},
        {"warn below", OBJ + 550, FIELD_LONG, 0, nullptr, 0},
        {"warn above", OBJ + 554, FIELD_LONG, 0, nullptr, 0},
        {"new object length", 1236, FIELD_WORD, 5, nullptr, 0},
    };
    const char* names[10] = {"NL3", "ARD_ZDF", "BBC2", "BRT1", "TV5", "CNN", "", "", "", ""};
    const char* sources[10] = {"NOS-TT", "ARD/ZDF", "CEEFAX", "BRTN", "TELETEXT", "CNNTEXT", "", "", "", ""};
    for (size_t i = 0; i < 10; i++) {
        f.push_back({"channel name", 409 + 9 * i, FIELD_TEXT, 0, names[i], CHANNEL});
        f.push_back({"channel recognition", 500 + 9 * i, FIELD_TEXT, 0, sources[i], CHANNEL});
        f.push_back({"channel frequency", 618 + 4 * i, FIELD_LONG, 0, nullptr, 0});
    }
    // Lines 1 to 8: colours 1, 4, 3, 4, 5, 6, 7, 0; only line 1 visible (bit 3); pane 0.
    const uint16_t formats[8] = {0x0009, 4, 3, 4, 5, 6, 7, 0};
    for (size_t i = 0; i < 8; i++) {
        if (i > 0) f.push_back({"line formula", OBJ + 166 + 44 * i, FIELD_TEXT, 0, "", 42});
        f.push_back({"line format", OBJ + 166 + 44 * i + 42, FIELD_WORD, formats[i], nullptr, 0});
    }
    return f;
}

}  // namespace

const std::vector<FactoryField>& factoryFields() {
    static const std::vector<FactoryField> fields = build();
    return fields;
}

std::vector<uint8_t> factoryRecord(const std::string& programDirectory) {
    std::vector<uint8_t> r(1334, 0);
    for (const FactoryField& f : factoryFields()) {
        switch (f.kind) {
        case FIELD_BYTE: r[f.offset] = uint8_t(f.value); break;
        case FIELD_WORD:
            r[f.offset] = uint8_t(f.value);
            r[f.offset + 1] = uint8_t(f.value >> 8);
            break;
        case FIELD_LONG:
            for (int b = 0; b < 4; b++) r[f.offset + b] = uint8_t(f.value >> (8 * b));
            break;
        case FIELD_TEXT: {
            std::string t = std::strcmp(f.text, "<program>") == 0 ? programDirectory : f.text;
            std::memcpy(r.data() + f.offset, t.data(), t.size());
            break;
        }
        }
    }
    return r;
}
