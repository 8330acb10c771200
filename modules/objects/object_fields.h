// The working copy of the properties dialog: the fields of one object that the user edits,
// filled from the object, compared with it and written back to it or to the default object
// description of the configuration.
#pragma once
#include <cstdint>

#include "module/host_block.h"

constexpr size_t INFO_TEXT_SIZE = 37;      // 36 characters and the NUL
constexpr size_t CURRENCY_TEXT_SIZE = 5;   // 4 characters and the NUL
constexpr uint16_t DISPLAY_SIGN_AFTER = 1;  // display flags bit 0: the sign after the price

struct ObjectFields {
    uint8_t type;
    char currency[CURRENCY_TEXT_SIZE];
    uint8_t signAfter;          // 1: suffix, 0: prefix
    uint8_t significant;        // significant decimals 0..6
    uint8_t decimalsShown;
    uint16_t warnDifference;    // percent
    Price warnAbove;            // raw, in the object's precisionBits; 0 = no limit
    Price warnBelow;
    char description[INFO_TEXT_SIZE];
    char market[INFO_TEXT_SIZE];
    char country[INFO_TEXT_SIZE];
    char source[INFO_TEXT_SIZE];
};

// The type list in display order, with the type code each entry stands for.
struct TypeChoice {
    const char* text;
    uint8_t code;
};
constexpr int TYPE_CHOICE_COUNT = 10;
extern const TypeChoice TYPE_CHOICES[TYPE_CHOICE_COUNT];
extern const char* const TYPE_CHOICE_TEXTS[TYPE_CHOICE_COUNT];
// The list entry of a type code; the first entry when none has it.
int typeChoiceOfCode(uint8_t code);

void fillObjectFields(const ObjectInfo& info, ObjectFields* out);
// The fields that "&Ok" writes back differ from the object (the significant decimals not
// counted: they change through their own question).
bool editableFieldsDiffer(const ObjectFields& f, const ObjectInfo& info);
// Any field differs, the significant decimals included.
bool anyFieldDiffers(const ObjectFields& f, const ObjectInfo& info);
// Writes decimals shown, sign placement, type, both limits, currency, warn difference and
// the four texts into the object. Everything else of the object stays.
void applyObjectFields(const ObjectFields& f, ObjectInfo* info);
// "&Use as default": decimals shown, sign placement, type, currency, warn difference, market,
// country, source and the significant decimals into the default object description; the
// configuration-changed flag is set.
void storeFieldsAsDefault(HostBlock* hb, const ObjectFields& f);
