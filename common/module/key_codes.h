// The key codes that modules read from the host: the character code for ordinary keys, 256
// plus the keyboard scan code for extended keys (Alt and Ctrl combinations included).
#pragma once
#include <cstdint>

constexpr int KEY_BACKSPACE = 8;
constexpr int KEY_TAB = 9;
constexpr int KEY_ENTER = 13;
constexpr int KEY_ESC = 27;
constexpr int KEY_SHIFT_TAB = 256 + 15;
constexpr int KEY_HOME = 256 + 71;
constexpr int KEY_UP = 256 + 72;
constexpr int KEY_PAGE_UP = 256 + 73;
constexpr int KEY_LEFT = 256 + 75;
constexpr int KEY_RIGHT = 256 + 77;
constexpr int KEY_END = 256 + 79;
constexpr int KEY_DOWN = 256 + 80;
constexpr int KEY_PAGE_DOWN = 256 + 81;
constexpr int KEY_INS = 256 + 82;
constexpr int KEY_DEL = 256 + 83;
constexpr int KEY_CTRL_LEFT = 256 + 115;
constexpr int KEY_CTRL_RIGHT = 256 + 116;
constexpr int KEY_CTRL_END = 256 + 117;
constexpr int KEY_CTRL_HOME = 256 + 119;
constexpr int KEY_CTRL_INS = 256 + 146;
// Shift+Del reads as Del on the PC keyboard; the host gives it a code of its own, after the
// keyboard's codes, so that it can stand for Cut.
constexpr int KEY_SHIFT_DEL = 256 + 180;

// F1 to F10 are 315 to 324; F11 and F12 come after the shifted ones.
constexpr int KEY_F1 = 256 + 59;
constexpr int keyF(int n) { return n <= 10 ? KEY_F1 + n - 1 : 256 + 133 + n - 11; }
constexpr int keyShiftF(int n) { return n <= 10 ? 256 + 84 + n - 1 : 256 + 135 + n - 11; }
constexpr int keyCtrlF(int n) { return n <= 10 ? 256 + 94 + n - 1 : 256 + 137 + n - 11; }
constexpr int keyAltF(int n) { return n <= 10 ? 256 + 104 + n - 1 : 256 + 139 + n - 11; }

// The key code of Alt and a letter (either case), 0 for any other character.
constexpr int altKey(char letter) {
    constexpr uint8_t LETTER_SCAN_CODES[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                               49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
    if (letter >= 'a' && letter <= 'z') letter = char(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'Z') return 0;
    return 256 + LETTER_SCAN_CODES[letter - 'A'];
}
// Alt and a digit: Alt+1 is 376 ... Alt+9 384, Alt+0 385.
constexpr int altDigitKey(int digit) { return digit == 0 ? 256 + 0x81 : 256 + 0x77 + digit; }

// True for the key code of Alt and a letter.
constexpr bool isAltLetterKey(int key) {
    for (char c = 'A'; c <= 'Z'; c++)
        if (key == altKey(c)) return true;
    return false;
}

// Alt with a letter, Alt+F1..Alt+F10, Alt+digits and Alt+- and Alt+= (scan codes 78h-83h):
// the keys that a dialog refuses with a beep when it has no use for them.
constexpr bool isAltCombination(int key) {
    if (isAltLetterKey(key)) return true;
    return (key >= keyAltF(1) && key <= keyAltF(10)) || (key >= altDigitKey(1) && key <= altDigitKey(0) + 2);
}

static_assert(altKey('O') == 280 && altKey('C') == 302 && altKey('n') == 305);
static_assert(keyF(10) == 324 && keyF(11) == 389 && keyF(12) == 390);
static_assert(keyShiftF(12) == 392 && keyCtrlF(12) == 394 && keyCtrlF(10) == 359 && keyAltF(4) == 363);
static_assert(altDigitKey(1) == 376 && altDigitKey(0) == 385);
static_assert(KEY_PAGE_UP == 329 && KEY_PAGE_DOWN == 337 && KEY_DEL == 339);
static_assert(KEY_CTRL_HOME == 375 && KEY_CTRL_END == 373 && KEY_CTRL_INS == 402);

// The key code of Ctrl and a letter (either case): its place in the alphabet, Ctrl+A = 1.
constexpr int ctrlKey(char letter) {
    if (letter >= 'a' && letter <= 'z') letter = char(letter - 'a' + 'A');
    return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 1 : 0;
}
static_assert(ctrlKey('L') == 12 && ctrlKey('y') == 25);
