// The keys of the open dialog, from the shared key codes.
#pragma once
#include <cstdint>

#include "module/key_codes.h"

constexpr uint16_t KEY_ALT_O = altKey('O');
constexpr uint16_t KEY_ALT_S = altKey('S');
constexpr uint16_t KEY_ALT_P = altKey('P');
constexpr uint16_t KEY_ALT_A = altKey('A');
constexpr uint16_t KEY_ALT_C = altKey('C');
constexpr uint16_t KEY_ALT_U = altKey('U');
constexpr uint16_t KEY_ALT_T = altKey('T');

// Alt with a letter, Alt+F1..Alt+F10, Alt+digits and Alt+- and Alt+= (scan codes 78h-83h):
// the keys that a dialog refuses with a beep when it has no use for them.
inline bool isAltCombination(int key) {
    if (isAltLetterKey(key)) return true;
    return (key >= keyAltF(1) && key <= keyAltF(10)) || (key >= altDigitKey(1) && key <= altDigitKey(0) + 2);
}
