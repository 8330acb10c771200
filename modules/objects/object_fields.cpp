#include "objects/object_fields.h"

#include <cstring>

const TypeChoice TYPE_CHOICES[TYPE_CHOICE_COUNT] = {
    {"(misc)", 0},       {"Bond", 1},         {"Currency", 2},     {"Future", 3},      {"Index", 4},
    {"Invest. fund", 8}, {"Option, Call", 5}, {"Option, Put", 9},  {"Prec. metal", 6}, {"Share", 7},
};
const char* const TYPE_CHOICE_TEXTS[TYPE_CHOICE_COUNT] = {
    TYPE_CHOICES[0].text, TYPE_CHOICES[1].text, TYPE_CHOICES[2].text, TYPE_CHOICES[3].text, TYPE_CHOICES[4].text,
    TYPE_CHOICES[5].text, TYPE_CHOICES[6].text, TYPE_CHOICES[7].text, TYPE_CHOICES[8].text, TYPE_CHOICES[9].text,
};

int typeChoiceOfCode(uint8_t code) {
    for (int i = 0; i < TYPE_CHOICE_COUNT; i++)
        if (TYPE_CHOICES[i].code == code) return i;
    return 0;
}

namespace {

// Copies a NUL-terminated text into a field of `size` bytes, cut and terminated.
void copyText(char* dst, const char* src, size_t size) {
    size_t n = 0;
    for (; n + 1 < size && src[n]; n++) dst[n] = src[n];
    std::memset(dst + n, 0, size - n);
}

bool sameText(const char* a, const char* b, size_t size) { return std::strncmp(a, b, size) == 0; }

}  // namespace

void fillObjectFields(const ObjectInfo& info, ObjectFields* out) {
    std::memset(out, 0, sizeof *out);
    out->type = info.type;
    copyText(out->currency, info.currency, CURRENCY_TEXT_SIZE);
    out->signAfter = (info.displayFlags & DISPLAY_SIGN_AFTER) ? 1 : 0;
    out->significant = uint8_t(significantDecimalsForBits(info.precisionBits));
    out->decimalsShown = info.decimalsShown;
    out->warnDifference = info.warnDifference;
    out->warnAbove = info.warnAbove;
    out->warnBelow = info.warnBelow;
    copyText(out->description, info.description, INFO_TEXT_SIZE);
    copyText(out->market, info.market, INFO_TEXT_SIZE);
    copyText(out->country, info.country, INFO_TEXT_SIZE);
    copyText(out->source, info.source, INFO_TEXT_SIZE);
}

bool editableFieldsDiffer(const ObjectFields& f, const ObjectInfo& info) {
    return f.type != info.type || !sameText(f.currency, info.currency, CURRENCY_TEXT_SIZE - 1) ||
           f.signAfter != ((info.displayFlags & DISPLAY_SIGN_AFTER) ? 1 : 0) || f.decimalsShown != info.decimalsShown ||
           f.warnDifference != info.warnDifference || f.warnAbove != info.warnAbove || f.warnBelow != info.warnBelow ||
           !sameText(f.description, info.description, INFO_TEXT_SIZE - 1) ||
           !sameText(f.market, info.market, INFO_TEXT_SIZE - 1) ||
           !sameText(f.country, info.country, INFO_TEXT_SIZE - 1) ||
           !sameText(f.source, info.source, INFO_TEXT_SIZE - 1);
}

bool anyFieldDiffers(const ObjectFields& f, const ObjectInfo& info) {
    return editableFieldsDiffer(f, info) || f.significant != significantDecimalsForBits(info.precisionBits);
}

void applyObjectFields(const ObjectFields& f, ObjectInfo* info) {
    info->decimalsShown = f.decimalsShown;
    info->displayFlags = uint16_t((info->displayFlags & ~DISPLAY_SIGN_AFTER) | (f.signAfter ? DISPLAY_SIGN_AFTER : 0));
    info->type = f.type;
    info->warnAbove = f.warnAbove;
    info->warnBelow = f.warnBelow;
    copyText(info->currency, f.currency, CURRENCY_TEXT_SIZE);
    info->warnDifference = f.warnDifference;
    copyText(info->description, f.description, INFO_TEXT_SIZE);
    copyText(info->market, f.market, INFO_TEXT_SIZE);
    copyText(info->country, f.country, INFO_TEXT_SIZE);
    copyText(info->source, f.source, INFO_TEXT_SIZE);
}

void storeFieldsAsDefault(HostBlock* hb, const ObjectFields& f) {
    ObjectInfo info;
    configDefaultObject(hb->config, &info);
    info.decimalsShown = f.decimalsShown;
    info.displayFlags = uint16_t((info.displayFlags & ~DISPLAY_SIGN_AFTER) | (f.signAfter ? DISPLAY_SIGN_AFTER : 0));
    info.type = f.type;
    copyText(info.currency, f.currency, CURRENCY_TEXT_SIZE);
    info.warnDifference = f.warnDifference;
    copyText(info.market, f.market, INFO_TEXT_SIZE);
    copyText(info.country, f.country, INFO_TEXT_SIZE);
    copyText(info.source, f.source, INFO_TEXT_SIZE);
    info.precisionBits = uint8_t(precisionBitsForDecimals(f.significant));
    setConfigDefaultObject(hb->config, info);
    hb->configChanged = 1;
}
