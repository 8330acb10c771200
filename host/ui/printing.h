// The print destination. For the port "FILE" the text goes to a file of the given name; for
// a printer port it is spooled to a file named after the port (LPT1.PRN, ...) in the program
// directory, and at the end handed to the system's `lp` when there is one (run directly,
// without a shell, with the spool file as its only argument; the spool file is then removed).
// Every print job is recorded in the event log with its name and text.
#pragma once
#include <string>

int uiPrintOpen(const char* defaultFileName);
void uiPrintClose(int handle);
// The `lp` program found on PATH, or "" when there is none.
std::string findPrintCommand();
