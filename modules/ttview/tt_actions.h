// What the teletext window's events do: page requests (from the cache first), fetching a
// received page, the subpage steps, Previous page, hidden information, copy and print.
#pragma once
#include "ttview/tt_call.h"

// Attempts at a page request or fetch before giving up (the host takes a request at once
// while there is a source; the bound keeps a host that refuses from hanging the window).
constexpr int TELETEXT_ATTEMPTS = 20;

// Shows the wanted page from the cache when it holds it, then hands the request (the view's
// page and subpage) to the host, with alert_sound between refused attempts.
void requestPage(TeletextCall& c);
// A new page number: the old one becomes the previous page, subpage 0, requested.
void goToPage(TeletextCall& c, int page);
// A channel of the table chosen: the card tuned to it, the current page requested again.
void chooseChannel(TeletextCall& c, int channel);
// A request marked pending (a restored window) is sent, the page text cleared, the bit too.
void sendPendingRequest(TeletextCall& c);
// Takes a received page when the host has one: fetched, its source identified, cached and
// drawn. False when none was waiting.
bool takeReceivedPage(TeletextCall& c);
// A click on the page text at a cell.
void clickPage(TeletextCall& c, int row, int column);
// The commands of the window's menu and the host's copy and print; false for another code.
bool runTeletextCommand(TeletextCall& c, uint8_t code);
void copyPage(TeletextCall& c);
void printPage(TeletextCall& c);
