#include "host/ui/ui_text.h"

#include <cctype>

#include "host/screen/key_table.h"

ButtonText parseButtonText(const char* text) {
    ButtonText b{ROLE_NONE, text ? text : "", 0};
    switch (b.label[0]) {
    case '+': b.role = ROLE_DEFAULT; break;
    case '-': b.role = ROLE_CANCEL; break;
    case '|': b.role = ROLE_SOLE; break;
    case ' ': b.role = ROLE_OTHER; break;
    default: break;
    }
    if (b.role != ROLE_NONE) b.label++;
    b.letter = markedLetter(b.label);
    return b;
}

char markedLetter(const char* text) {
    for (const char* p = text; p && *p; p++)
        if (*p == '&' && p[1]) return char(std::toupper(static_cast<unsigned char>(p[1])));
    return 0;
}

int markedLength(const char* text) {
    int n = 0;
    for (const char* p = text; p && *p; p++)
        if (*p != '&') n++;
    return n;
}

char letterOfAltKey(uint16_t key) {
    if (key < 256) return 0;
    for (size_t i = 0; i < KEY_TABLE_SIZE; i++) {
        const KeyEntry& e = KEY_TABLE[i];
        if (e.alt == key && e.name[0] && e.name[1] == 0 && std::isalnum(static_cast<unsigned char>(e.name[0])))
            return char(std::toupper(static_cast<unsigned char>(e.name[0])));
    }
    return 0;
}

char plainLetterOfKey(uint16_t key) {
    if (key < 256 && std::isalnum(int(key))) return char(std::toupper(int(key)));
    return 0;
}
