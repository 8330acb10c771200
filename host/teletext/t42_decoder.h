// Builds pages from a stream of 42-byte teletext packets (two Hamming 8/4 address bytes,
// then 40 data bytes), as a receiver does: a page header starts a page of its magazine and
// ends the page that magazine was receiving; text rows 1 to 24 join the page in progress of
// their magazine. Packets with an address that cannot be corrected are dropped; other rows
// (25 and up) carry no text and are passed over.
#pragma once
#include <cstddef>
#include <cstdint>

#include "host/teletext/received_page.h"

constexpr size_t T42_PACKET_SIZE = 42;

// Called with each finished page.
using PageSink = void (*)(void* context, const ReceivedPage& page);

struct T42Decoder {
    ReceivedPage inProgress[8];  // by magazine, 8 stored as 0
    bool receiving[8];
};

void t42Reset(T42Decoder* decoder);
void t42Feed(T42Decoder* decoder, const uint8_t packet[T42_PACKET_SIZE], PageSink sink, void* context);
// The end of the stream finishes the pages in progress.
void t42Finish(T42Decoder* decoder, PageSink sink, void* context);
// Decodes a whole recording; a last packet cut short is ignored.
void t42DecodeAll(const uint8_t* data, size_t size, PageSink sink, void* context);
