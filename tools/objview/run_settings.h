// What one run of tqoview does, as read from its command line.
#pragma once
#include <cstddef>

enum ViewKind { VIEW_DETAIL, VIEW_NAMES, VIEW_WIDTH, VIEW_MOMENTUM, VIEW_LABELS, VIEW_MOVERS };

// A day given on the command line or by the clock; it may lie outside the calendar.
struct CivilDate {
    int year;
    int month;
    int day;
};

struct RunSettings {
    const char* filePattern;  // the first argument, as typed
    ViewKind view;
    bool dateGiven;        // /DATE=DDMMYYYY seen
    CivilDate date;        // the /DATE= value
    int dateStepsBack;     // number of /DATE=-1
    int moversPeriod;      // trading days
    const char* moversPeriodName;
    bool typeFilter;          // /T= seen
    char typeLetters[32];     // the upper-cased letters after /T=
    char currency[8];         // the /C= value as typed, "" when absent
    const char* reportName;   // the /R= file name as typed, or null
    bool pageByTerminal;      // "/P" alone
    int pageLength;           // /Pnn; 0 = no paging
};
