// Which teletext source a page came from: the window's source name as found in the header
// line, and the channel of the channel table whose source name it is.
#pragma once
#include "module/host_block.h"
#include "module/view_codecs.h"

// The channel (0 to 9) whose source name is the window's, or -1 when none is.
int currentChannel(HostBlock* hb, const TeletextView& v);
// Identifies the source of the header line (32 characters): the window's name when the line
// holds it, else the first source name of the channel table that it holds, else its first
// three characters (and no channel is current).
void identifySource(HostBlock* hb, TeletextView* v, const char header[32]);
// Makes a channel's source name the window's (a channel chosen by the user).
void takeChannelSource(HostBlock* hb, TeletextView* v, int channel);
