#include "objfile/object_type.h"

const ObjectTypeEntry OBJECT_TYPES[OBJECT_TYPE_COUNT] = {
    {"Misc", '-'},        {"Bond", 'B'},        {"Currency", 'C'},  {"Future", 'F'},
    {"Index", 'N'},       {"Call Option", 'A'}, {"Prec. metal", 'P'}, {"Share", 'S'},
    {"Invest. fund", 'I'}, {"Put Option", 'U'},
};

const char* objectTypeName(int type) {
    return type >= 0 && type < OBJECT_TYPE_COUNT ? OBJECT_TYPES[type].name : OBJECT_TYPES[0].name;
}

char objectTypeLetter(int type) {
    return type >= 0 && type < OBJECT_TYPE_COUNT ? OBJECT_TYPES[type].letter : OBJECT_TYPES[0].letter;
}
