/*
 * Finds the terminal's height and a keyboard descriptor, and reads single keys by switching the
 * terminal to raw mode for one wait. During that wait the old settings are also held in file-level
 * state, so a signal handler can put them back before the process dies.
 */
#include "terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace {

constexpr int DEFAULT_ROWS = 25;

// The terminal settings to put back if a signal ends the process during a key wait.
int savedFd = -1;
struct termios savedTermios;

void restoreAndDie(int sig) {
    if (savedFd >= 0) tcsetattr(savedFd, TCSANOW, &savedTermios);
    // With the default action back, the raised signal ends the process as that signal would.
    signal(sig, SIG_DFL);
    raise(sig);
}

}  // namespace

int terminalRows(int fd) {
    struct winsize ws;
    if (ioctl(fd, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0) return ws.ws_row;
    return DEFAULT_ROWS;
}

int openKeyboard() {
    if (isatty(STDIN_FILENO)) return STDIN_FILENO;
    return open("/dev/tty", O_RDONLY | O_CLOEXEC);
}

int readKey(int fd) {
    struct termios old;
    if (tcgetattr(fd, &old) != 0) return -1;
    struct termios raw = old;
    // Without ISIG, Ctrl-C arrives as byte 3; without ICRNL, Enter arrives as 13.
    raw.c_lflag &= tcflag_t(~(ICANON | ECHO | ISIG | IEXTEN));
    raw.c_iflag &= tcflag_t(~(IXON | ICRNL));
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    // Saved before the handlers are installed, so they find valid settings.
    savedTermios = old;
    savedFd = fd;
    struct sigaction act{}, oldInt{}, oldTerm{}, oldHup{};
    act.sa_handler = restoreAndDie;
    sigaction(SIGINT, &act, &oldInt);
    sigaction(SIGTERM, &act, &oldTerm);
    sigaction(SIGHUP, &act, &oldHup);
    tcsetattr(fd, TCSANOW, &raw);

    unsigned char c = 0;
    ssize_t r;
    do r = read(fd, &c, 1);
    while (r < 0 && errno == EINTR);
    int key = r == 1 ? c : -1;
    if (key == 0x1B) {
        // The rest of an escape sequence arrives at once; take it with the key.
        unsigned char rest[16];
        struct pollfd p{fd, POLLIN, 0};
        // A lone Esc costs one 30 ms timeout.
        while (poll(&p, 1, 30) == 1 && read(fd, rest, sizeof rest) > 0) {
        }
    }

    tcsetattr(fd, TCSANOW, &old);
    savedFd = -1;
    sigaction(SIGINT, &oldInt, nullptr);
    sigaction(SIGTERM, &oldTerm, nullptr);
    sigaction(SIGHUP, &oldHup, nullptr);
    return key;
}
