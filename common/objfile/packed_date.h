// The 16-bit date of the object files, laid out like a DOS file date:
// bits 15-9 year - 1980, bits 8-5 month, bits 4-0 day. 0 is never a date.
#pragma once
#include <cstdint>

using PackedDate = uint16_t;

constexpr PackedDate packDate(int year, int month, int day) {
    return PackedDate(((year - 1980) << 9) | (month << 5) | day);
}
constexpr int dateYear(PackedDate d) { return 1980 + (d >> 9); }
constexpr int dateMonth(PackedDate d) { return (d >> 5) & 15; }
constexpr int dateDay(PackedDate d) { return d & 31; }

// True when the year, month and day form a real date that a PackedDate can hold.
bool isValidDate(int year, int month, int day);
bool isValidPackedDate(PackedDate d);
int daysInMonth(int year, int month);
// 0 = Sunday ... 6 = Saturday.
int dayOfWeek(int year, int month, int day);
