// The terminal under tqoview: its size and single key presses.
#pragma once

// Number of text rows of the terminal on `fd`, or 25 when it cannot be told.
int terminalRows(int fd);
// A descriptor to read keys from: standard input when it is a terminal, else the process's
// controlling terminal; -1 when there is none.
int openKeyboard();
// Waits for one key in raw mode and restores the terminal afterwards. An escape sequence
// (an extended key) is read whole. Returns the first byte, or -1 when nothing can be read.
int readKey(int fd);
