// Drawing the teletext window: "No teletext" without hardware; otherwise the page row by row
// and the status line with the channel choice and the page number field.
#pragma once
#include "ttview/tt_call.h"

// The channel names of the table that are set, as the choice list's items, with the channel
// number of each item.
struct ChannelItems {
    char names[CONFIG_CHANNEL_COUNT][CONFIG_CHANNEL_NAME_SIZE + 1];
    const char* items[CONFIG_CHANNEL_COUNT];
    int channel[CONFIG_CHANNEL_COUNT];
    int count;
};
void channelItems(HostBlock* hb, ChannelItems* out);
// The item of a channel, or the item count when the channel has none.
int channelItem(const ChannelItems& items, int channel);

void drawTeletextWindow(TeletextCall& c);
void drawTeletextPage(TeletextCall& c);
// Columns 8 to 39 of row 0 from the host's header line (a page is awaited).
void drawHeaderLine(TeletextCall& c);
void drawStatusLine(TeletextCall& c);
void drawPageField(TeletextCall& c);
