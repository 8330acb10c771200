#include "output_channel.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "messages.h"
#include "terminal.h"

namespace {

// ANSI codes for the text colours.
struct ColourCode {
    TextColour colour;
    const char* code;
};
const ColourCode COLOUR_CODES[] = {
    {COLOUR_LIGHT_GREY, "\x1b[37m"},
    {COLOUR_LIGHT_GREEN, "\x1b[92m"},
    {COLOUR_LIGHT_RED, "\x1b[91m"},
};
const char COLOUR_RESET[] = "\x1b[0m";

// A console on a terminal is flushed at least this often, so that progress shows.
constexpr int64_t TERMINAL_FLUSH_MS = 40;

// Lines are at most a few hundred characters; a longer one is cut.
constexpr size_t LINE_MAX = 1024;

void writeAll(OutputBuffer* b, const char* p, size_t n) {
    while (n && !b->failed) {
        ssize_t r = write(b->fd, p, n);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) {
            b->failed = true;
            return;
        }
        p += r;
        n -= size_t(r);
    }
}

void flushBuffer(OutputBuffer* b) {
    if (b->used) writeAll(b, b->data, b->used);
    b->used = 0;
}

void bufferText(OutputBuffer* b, const char* p, size_t n) {
    if (n > sizeof b->data - b->used) {
        flushBuffer(b);
        if (n > sizeof b->data) {
            writeAll(b, p, n);
            return;
        }
    }
    std::memcpy(b->data + b->used, p, n);
    b->used += n;
}

int64_t nowMs() {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
    return int64_t(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

void toConsole(OutputChannel* ch, const char* p, size_t n) {
    bufferText(&ch->console, p, n);
    if (ch->consoleIsTerminal) {
        int64_t now = nowMs();
        if (now - ch->lastFlushMs >= TERMINAL_FLUSH_MS) {
            flushBuffer(&ch->console);
            ch->lastFlushMs = now;
        }
    }
}

void waitForKey(OutputChannel* ch) {
    consoleFlush(ch);
    int key = readKey(ch->keyboardFd);
    if (key == 0x03) {
        // Ctrl+C at the prompt ends the run as it would anywhere else.
        consoleText(ch, "\r\n", 2);
        consoleFlush(ch);
        signal(SIGINT, SIG_DFL);
        raise(SIGINT);
    }
}

size_t formatLine(char* buf, const char* format, va_list args) {
    int n = std::vsnprintf(buf, LINE_MAX, format, args);
    if (n < 0) return 0;
    return size_t(n) < LINE_MAX ? size_t(n) : LINE_MAX - 1;
}

}  // namespace

void outputInit(OutputChannel* ch) {
    ch->console.fd = STDOUT_FILENO;
    ch->console.failed = false;
    ch->console.used = 0;
    ch->report.fd = -1;
    ch->report.failed = false;
    ch->report.used = 0;
    ch->toReport = false;
    ch->consoleIsTerminal = isatty(STDOUT_FILENO);
    ch->keyboardFd = ch->consoleIsTerminal ? openKeyboard() : -1;
    ch->pageLength = 0;
    ch->lineCount = 0;
    ch->colour = COLOUR_LIGHT_GREY;
    ch->colourChanged = false;
    ch->lastFlushMs = 0;
}

ReportOpenResult outputOpenReport(OutputChannel* ch, const char* name) {
    int existing = open(name, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (existing >= 0) {
        char magic[3];
        bool object = pread(existing, magic, 3, 0) == 3 && std::memcmp(magic, "TQO", 3) == 0;
        close(existing);
        if (object) return REPORT_IS_OBJECT_FILE;
    }
    int fd = open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return REPORT_CANNOT_OPEN;
    ch->report.fd = fd;
    ch->toReport = true;
    if (ch->keyboardFd > STDIN_FILENO) close(ch->keyboardFd);
    ch->keyboardFd = -1;
    return REPORT_OPENED;
}

void outputSetPaging(OutputChannel* ch, int pageLength) { ch->pageLength = pageLength; }

void outputText(OutputChannel* ch, const char* text, size_t n) {
    if (ch->toReport) {
        bufferText(&ch->report, text, n);
        return;
    }
    bool paging = ch->pageLength > 0 && ch->keyboardFd >= 0;
    if (paging)
        for (size_t i = 0; i < n; i++) ch->lineCount += text[i] == '\n';
    toConsole(ch, text, n);
    if (paging && ch->lineCount > 0 && ch->lineCount >= ch->pageLength - 1) {
        consoleText(ch, PROMPT_KEY, sizeof PROMPT_KEY - 1);
        waitForKey(ch);
        consoleText(ch, PROMPT_ERASE, sizeof PROMPT_ERASE - 1);
        ch->lineCount = 0;
    }
}

void outputLine(OutputChannel* ch, const char* format, ...) {
    char buf[LINE_MAX];
    va_list args;
    va_start(args, format);
    size_t n = formatLine(buf, format, args);
    va_end(args);
    outputText(ch, buf, n);
}

void outputColour(OutputChannel* ch, TextColour colour) {
    if (ch->toReport || !ch->consoleIsTerminal || colour == ch->colour) return;
    for (const ColourCode& c : COLOUR_CODES)
        if (c.colour == colour) toConsole(ch, c.code, std::strlen(c.code));
    ch->colour = colour;
    ch->colourChanged = true;
}

void consoleText(OutputChannel* ch, const char* text, size_t n) { toConsole(ch, text, n); }

void consolePrint(OutputChannel* ch, const char* format, ...) {
    char buf[LINE_MAX];
    va_list args;
    va_start(args, format);
    size_t n = formatLine(buf, format, args);
    va_end(args);
    toConsole(ch, buf, n);
}

void consoleBeep(OutputChannel* ch) {
    if (ch->consoleIsTerminal) toConsole(ch, "\a", 1);
}

void outputFinalKeyWait(OutputChannel* ch) {
    if (ch->toReport || ch->keyboardFd < 0) return;
    consoleText(ch, PROMPT_KEY_FIRST, sizeof PROMPT_KEY_FIRST - 1);
    waitForKey(ch);
    consoleText(ch, PROMPT_ERASE, sizeof PROMPT_ERASE - 1);
}

void consoleFlush(OutputChannel* ch) {
    flushBuffer(&ch->console);
    ch->lastFlushMs = nowMs();
}

bool outputClose(OutputChannel* ch) {
    if (ch->colourChanged) toConsole(ch, COLOUR_RESET, sizeof COLOUR_RESET - 1);
    consoleFlush(ch);
    if (ch->keyboardFd > STDIN_FILENO) close(ch->keyboardFd);
    ch->keyboardFd = -1;
    bool ok = true;
    if (ch->report.fd >= 0) {
        flushBuffer(&ch->report);
        ok = !ch->report.failed;
        if (close(ch->report.fd) != 0) ok = false;
        ch->report.fd = -1;
    }
    return ok;
}
