#include "module/window_record.h"

#include <cstring>

#include "objfile/byte_order.h"

const WindowKindEntry WINDOW_KINDS[WINDOW_KIND_COUNT] = {
    {WINDOW_EDITOR, "Object editor - ", true, nullptr, 28, 7},
    {WINDOW_GRAPH, "Object graph - ", true, nullptr, 300, 7 + 16},
    {WINDOW_HELP, "Help: TQ.DOC", false, "Help", 14, 7 + 24},
    {WINDOW_LOG, "RTPP log", false, "RTPP log", 16, 7 + 24},
    {WINDOW_TELETEXT, "Teletext viewer", false, "TELETEXT", 978, 1},
    {WINDOW_PORTFOLIO, "Portfolio - ", true, nullptr, 18, 7},
};

const WindowKindEntry* findWindowKind(uint8_t kind) {
    for (const WindowKindEntry& k : WINDOW_KINDS)
        if (k.kind == kind) return &k;
    return nullptr;
}

static void putRect(uint8_t* p, const WindowRect& r) {
    writeLe16(p, uint16_t(r.left));
    writeLe16(p + 2, uint16_t(r.top));
    writeLe16(p + 4, uint16_t(r.right));
    writeLe16(p + 6, uint16_t(r.bottom));
}

static WindowRect getRect(const uint8_t* p) {
    return {int16_t(readLe16(p)), int16_t(readLe16(p + 2)), int16_t(readLe16(p + 4)), int16_t(readLe16(p + 6))};
}

void encodeWindowRecord(const WindowRecord& w, uint8_t out[WINDOW_RECORD_SIZE]) {
    std::memset(out, 0, WINDOW_RECORD_SIZE);
    out[8] = w.kind;
    out[9] = w.reserved9;
    out[10] = w.state;
    out[11] = w.toolbox;
    out[12] = w.frameStyle;
    std::memcpy(out + 13, w.name, WINDOW_NAME_SIZE);
    std::memcpy(out + 24, w.caption, WINDOW_CAPTION_SIZE);
    putRect(out + 56, w.rect);
    writeLe16(out + 64, w.minHeight);
    writeLe16(out + 66, w.minWidth);
    putRect(out + 68, w.normalRect);
    putRect(out + 76, w.iconRect);
}

void decodeWindowRecord(const uint8_t in[WINDOW_RECORD_SIZE], WindowRecord* w) {
    w->kind = in[8];
    w->reserved9 = in[9];
    w->state = in[10];
    w->toolbox = in[11];
    w->frameStyle = in[12];
    std::memcpy(w->name, in + 13, WINDOW_NAME_SIZE);
    w->name[WINDOW_NAME_SIZE - 1] = 0;
    std::memcpy(w->caption, in + 24, WINDOW_CAPTION_SIZE);
    w->caption[WINDOW_CAPTION_SIZE - 1] = 0;
    w->rect = getRect(in + 56);
    w->minHeight = readLe16(in + 64);
    w->minWidth = readLe16(in + 66);
    w->normalRect = getRect(in + 68);
    w->iconRect = getRect(in + 76);
}
