// The two byte codes of teletext packets: Hamming 8/4 for addresses and control bits (four
// data bits in eight, one wrong bit corrected, two detected) and odd parity for characters.
#pragma once
#include <cstdint>

// The four data bits of a Hamming 8/4 byte, or -1 when it holds more than one wrong bit.
int hamming84Decode(uint8_t byte);
// The 7-bit character of an odd-parity byte, or -1 on a parity error.
int oddParityDecode(uint8_t byte);
