// The teletext window's event loop: received pages and the header line between inputs, keys
// (digits start the page number, the rest go to the host's short-cuts), clicks on the fields
// and the page, and the commands of its menu, until the host takes the focus away.
#pragma once
#include "ttview/tt_call.h"

void runTeletextLoop(TeletextCall& c);
// A page number typed or edited in the field: 100 to 899 goes to that page; anything else
// is refused with the "Invalid input." box and the field shows the page again.
void takePageNumber(TeletextCall& c, int value);
