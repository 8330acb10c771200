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
