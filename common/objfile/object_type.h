// Object types with their names in listings and the letters that select them.
#pragma once
#include <cstdint>

enum ObjectType : uint8_t {
    OBJECT_MISC = 0,
    OBJECT_BOND = 1,
    OBJECT_CURRENCY = 2,
    OBJECT_FUTURE = 3,
    OBJECT_INDEX = 4,
    OBJECT_CALL_OPTION = 5,
    OBJECT_PRECIOUS_METAL = 6,
    OBJECT_SHARE = 7,
    OBJECT_INVESTMENT_FUND = 8,
    OBJECT_PUT_OPTION = 9,
};
constexpr int OBJECT_TYPE_COUNT = 10;

struct ObjectTypeEntry {
    const char* name;  // as in listings
    char letter;       // selects the type on the command line
};
extern const ObjectTypeEntry OBJECT_TYPES[OBJECT_TYPE_COUNT];

// The listing name of a type code; codes outside the table are listed as "Misc".
const char* objectTypeName(int type);
char objectTypeLetter(int type);
