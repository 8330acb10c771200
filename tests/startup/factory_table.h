// The factory configuration record, written out field by field from the documented table,
// independently of the module's code.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum FieldKind { FIELD_BYTE, FIELD_WORD, FIELD_LONG, FIELD_TEXT };

struct FactoryField {
    const char* name;
    size_t offset;
    FieldKind kind;
    uint32_t value;    // for bytes, words and longs
    const char* text;  // for texts; "<program>" stands for the program directory
    size_t width;      // for texts: the whole field, terminator included
};

// Every field of the record with its factory value (the default object description
// included, at 678 plus its offset).
const std::vector<FactoryField>& factoryFields();
// The 1334 bytes of the factory record for a program directory.
std::vector<uint8_t> factoryRecord(const std::string& programDirectory);
