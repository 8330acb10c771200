// Texts of buttons and menu entries: the role character in front of a message-box button
// ("+" default, "-" refusing or cancelling, "|" sole acknowledging, " " other) and the "&"
// that marks the Alt letter; and the Alt key codes of letters.
#pragma once
#include <cstddef>
#include <cstdint>

enum ButtonRole : uint8_t {
    ROLE_NONE,     // no role character
    ROLE_OTHER,    // " "
    ROLE_DEFAULT,  // "+"
    ROLE_CANCEL,   // "-"
    ROLE_SOLE,     // "|"
};

struct ButtonText {
    ButtonRole role;
    const char* label;  // the text after the role character, "&" included
    char letter;        // the upper-case Alt letter, 0 when none
};

ButtonText parseButtonText(const char* text);
// The Alt letter of a text with "&" (upper case), or 0.
char markedLetter(const char* text);
// Characters shown of a text with "&": the "&" itself is not shown.
int markedLength(const char* text);
// The letter or digit (upper case) whose Alt key code this is, or 0.
char letterOfAltKey(uint16_t key);
// The upper-case letter of a plain character key, or 0.
char plainLetterOfKey(uint16_t key);
