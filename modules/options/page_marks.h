// The sample page of the page editor: 24 rows of 40 characters, the ten rows shown, and a
// run of characters marked on one row; what "&Recognition" and "&Data" take from the run.
#pragma once
#include <cstddef>

#include "module/teletext_definition.h"

constexpr int SAMPLE_ROWS = 24, SAMPLE_COLUMNS = 40, SAMPLE_SHOWN = 10;
constexpr int SAMPLE_LAST_TOP = SAMPLE_ROWS - SAMPLE_SHOWN;  // 14

struct SamplePage {
    char rows[SAMPLE_ROWS][SAMPLE_COLUMNS + 1];
    int top;  // the first row shown, 0 to 14
    bool marked;
    int markRow, markFrom, markTo;  // markFrom <= markTo, columns
};

void clearSamplePage(SamplePage* s);
// A received page of 24 x 40 characters (made printable first by the caller); shown from row 0.
void setSamplePage(SamplePage* s, const char* text);
// Scrolls by `rows` (negative upwards) within 0 .. 14.
void scrollSample(SamplePage* s, int rows);
// Marks the character at (row, column); with `extend` the run reaches from the first marked
// character to it when it is on the same row.
void markSample(SamplePage* s, int row, int column, bool extend);
// The marked characters ("" when none).
void markedText(const SamplePage& s, char* out, size_t outSize);

// The recognition string of a marked run (its first up to 10 characters) and the object
// file name made from it: the first up to 8 characters with "/", ".", " ", ":" and "+" each
// replaced by "-", ".TQO" appended, in upper case.
void recognitionOfMark(const char* marked, char recognition[TELETEXT_RECOGNITION_SIZE],
                       char objectFile[TELETEXT_OBJECT_FILE_SIZE]);
// The decimal separator of a marked price: the first of ".", "," and blank (in that order)
// that occurs in it; `current` when none does.
char separatorOfMark(const char* marked, char current);
// An object file name as the editor keeps it: ".TQO" appended to a non-empty name without it.
void completeObjectFile(char name[TELETEXT_OBJECT_FILE_SIZE]);
