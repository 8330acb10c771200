#include "about/help_lines.h"

#include "module/dos_types.h"

namespace {

// The next byte, or -1 at the end of the file (or on a read error).
int nextByte(HelpReader* r) {
    if (r->at == r->end) {
        if (r->ended) return -1;
        int got = r->s->read(r->handle, r->buffer, sizeof r->buffer);
        if (got <= 0) {
            r->ended = true;
            return -1;
        }
        r->at = 0;
        r->end = got;
    }
    r->position++;
    return r->buffer[r->at++];
}

int peekByte(HelpReader* r) {
    int c = nextByte(r);
    if (c >= 0) {
        r->at--;
        r->position--;
    }
    return c;
}

}  // namespace

void startHelpReader(HelpReader* r, const HostServices* s, int handle) {
    r->s = s;
    r->handle = handle;
    r->at = r->end = 0;
    r->position = 0;
    r->ended = false;
}

bool nextHelpLine(HelpReader* r, char out[HELP_LINE_MAX + 1]) {
    int n = 0;
    for (;;) {
        int c = nextByte(r);
        if (c < 0) {
            out[n] = 0;
            return n > 0;
        }
        if (c == '\r') {
            if (peekByte(r) == '\n') nextByte(r);
            break;
        }
        if (c == '\n') break;
        out[n++] = char(c);
        if (n == HELP_LINE_MAX) {
            // The line ends here; a line end right behind it belongs to it.
            int next = peekByte(r);
            if (next == '\r') {
                nextByte(r);
                if (peekByte(r) == '\n') nextByte(r);
            } else if (next == '\n') {
                nextByte(r);
            }
            break;
        }
    }
    out[n] = 0;
    return true;
}

uint16_t countHelpLines(const HostServices* s, int handle, uint32_t length) {
    HelpReader r;
    startHelpReader(&r, s, handle);
    s->lseek(handle, 0, DOS_SEEK_SET);
    s->progress_begin();
    uint32_t count = 0;
    char line[HELP_LINE_MAX + 1];
    while (count < HELP_LINE_COUNT_MAX && nextHelpLine(&r, line)) {
        count++;
        if ((count & 255) == 0) s->progress_step(r.position, length);
    }
    s->progress_step(length, length);
    s->progress_end();
    return uint16_t(count);
}
