#include "options/page_marks.h"

#include <cstring>
#include <initializer_list>

void clearSamplePage(SamplePage* s) {
    for (auto& row : s->rows) {
        std::memset(row, ' ', SAMPLE_COLUMNS);
        row[SAMPLE_COLUMNS] = 0;
    }
    s->top = 0;
    s->marked = false;
    s->markRow = s->markFrom = s->markTo = 0;
}

void setSamplePage(SamplePage* s, const char* text) {
    clearSamplePage(s);
    for (int r = 0; r < SAMPLE_ROWS; r++)
        for (int c = 0; c < SAMPLE_COLUMNS; c++) {
            char ch = text[r * SAMPLE_COLUMNS + c];
            s->rows[r][c] = ch ? ch : ' ';
        }
}

void scrollSample(SamplePage* s, int rows) {
    int top = s->top + rows;
    s->top = top < 0 ? 0 : top > SAMPLE_LAST_TOP ? SAMPLE_LAST_TOP : top;
}

void markSample(SamplePage* s, int row, int column, bool extend) {
    if (row < 0 || row >= SAMPLE_ROWS || column < 0 || column >= SAMPLE_COLUMNS) return;
    if (extend && s->marked && row == s->markRow) {
        // The run reaches from its first character to the one marked now, either way.
        int anchor = s->markFrom;
        s->markFrom = column < anchor ? column : anchor;
        s->markTo = column < anchor ? anchor : column;
        return;
    }
    s->marked = true;
    s->markRow = row;
    s->markFrom = s->markTo = column;
}

void markedText(const SamplePage& s, char* out, size_t outSize) {
    size_t n = 0;
    if (s.marked)
        for (int c = s.markFrom; c <= s.markTo && n + 1 < outSize; c++) out[n++] = s.rows[s.markRow][c];
    if (outSize) out[n] = 0;
}

void recognitionOfMark(const char* marked, char recognition[TELETEXT_RECOGNITION_SIZE],
                       char objectFile[TELETEXT_OBJECT_FILE_SIZE]) {
    size_t n = 0;
    for (; marked[n] && n + 1 < TELETEXT_RECOGNITION_SIZE; n++) recognition[n] = marked[n];
    recognition[n] = 0;
    size_t m = 0;
    for (; recognition[m] && m < 8; m++) {
        char c = recognition[m];
        if (c == '/' || c == '.' || c == ' ' || c == ':' || c == '+') c = '-';
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        objectFile[m] = c;
    }
    std::memcpy(objectFile + m, ".TQO", 5);
}

char separatorOfMark(const char* marked, char current) {
    for (char c : {'.', ',', ' '})
        if (std::strchr(marked, c)) return c;
    return current;
}

void completeObjectFile(char name[TELETEXT_OBJECT_FILE_SIZE]) {
    size_t n = std::strlen(name);
    if (n == 0) return;
    bool has = n >= 4 && (name[n - 4] == '.') && (name[n - 3] == 'T' || name[n - 3] == 't') &&
               (name[n - 2] == 'Q' || name[n - 2] == 'q') && (name[n - 1] == 'O' || name[n - 1] == 'o');
    if (!has && n + 4 < TELETEXT_OBJECT_FILE_SIZE) std::memcpy(name + n, ".TQO", 5);
}
