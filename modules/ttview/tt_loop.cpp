#include "ttview/tt_loop.h"

#include <cstring>

#include "module/command_codes.h"
#include "module/key_codes.h"
#include "module/service_args.h"
#include "module/window_pointer.h"
#include "ttview/page_rules.h"
#include "ttview/page_source.h"
#include "ttview/tt_actions.h"
#include "ttview/tt_menu.h"
#include "ttview/tt_paint.h"
#include "ttview/tt_texts.h"

namespace {

constexpr int NO_KEY = -1;  // poll_key: the pass brought nothing
constexpr int HEADER_CHARS = 32;

void editPageNumber(TeletextCall& c) {
    const TeletextLayout& g = c.layout;
    int value = viewPage(*c.view);
    if (!c.s->number_edit(g.pageFieldX1, g.fieldTop, g.pageFieldX2, g.pageFieldY2, PAGE_FIELD_DIGITS, 0, 999, &value, 0))
        return;
    // The key that ended the edit: Enter and Esc belong to it.
    int key = c.s->get_key(KEY_PEEK);
    if (key == KEY_ENTER || key == KEY_ESC) c.s->get_key(KEY_TAKE);
    takePageNumber(c, value);
}

bool channelChoice(TeletextCall& c) {
    const TeletextLayout& g = c.layout;
    ChannelItems items;
    channelItems(c.hb, &items);
    if (items.count == 0) return false;
    int item = channelItem(items, currentChannel(c.hb, *c.view));
    ChoiceList list{int16_t(g.channelX), int16_t(g.fieldTop), int16_t(CHANNEL_FIELD_CHARS), uint16_t(items.count),
                    items.items, uint16_t(item), 0, 0};
    if (c.s->radio_event(&list) != RADIO_CHANGED) return false;
    chooseChannel(c, items.channel[list.value]);
    drawStatusLine(c);
    return true;
}

void handlePointer(TeletextCall& c) {
    const TeletextLayout& g = c.layout;
    const WindowRect& r = c.window->rect;
    int x = c.hb->lastClickX, y = c.hb->lastClickY;
    if (!pointInside(x, y, r.left + 1, g.pageTop, r.right - 1, r.bottom - 1)) {
        pointerToHost(c.hb);
        return;
    }
    if (c.s->last_click_in(g.pageFieldX1, g.fieldTop, g.pageFieldX2, g.pageFieldY2)) {
        editPageNumber(c);
        return;
    }
    if (channelChoice(c)) return;
    int row, column;
    if (cellAt(g, x, y, &row, &column)) clickPage(c, row, column);
}

void handleKey(TeletextCall& c, int key) {
    if (key >= '0' && key <= '9') {
        editPageNumber(c);
        return;
    }
    c.s->host_key();  // the menu's short-cuts and the host's own keys
}

// The header line is drawn again when it changed while a page is awaited.
struct HeaderShown {
    const WindowRecord* window;
    char text[HEADER_CHARS];
};

void followHeader(TeletextCall& c, HeaderShown* shown) {
    if (shown->window == c.window && std::memcmp(shown->text, c.hb->teletextHeader, HEADER_CHARS) == 0) return;
    shown->window = c.window;
    std::memcpy(shown->text, c.hb->teletextHeader, HEADER_CHARS);
    drawHeaderLine(c);
}

void runWithoutTeletext(TeletextCall& c) {
    HostBlock* hb = c.hb;
    for (;;) {
        if (hb->commandCode || hb->leaveLoop) break;
        int key = c.s->poll_key();
        if (hb->commandCode) break;
        if (key == NO_KEY) continue;
        if (key == 0) {
            if (hb->leaveLoop) break;
            pointerToHost(c.hb);
            continue;
        }
        c.s->host_key();
    }
}

}  // namespace

void takePageNumber(TeletextCall& c, int value) {
    if (value >= TELETEXT_FIRST_PAGE && value <= TELETEXT_LAST_PAGE) {
        if (value != viewPage(*c.view)) goToPage(c, value);
        return;
    }
    c.s->beep();
    c.s->message_box(TITLE_ERROR, TEXT_INVALID_INPUT, TEXT_PAGE_RANGE, "", "", "", "", BUTTON_OK, BOX_MESSAGE);
    drawPageField(c);
}

void runTeletextLoop(TeletextCall& c) {
    HostBlock* hb = c.hb;
    if (!teletextAvailable(c)) {
        runWithoutTeletext(c);
        return;
    }
    installTeletextMenu(c);
    if (c.view->stateWord & TELETEXT_REQUEST_PENDING) {
        sendPendingRequest(c);
        drawTeletextPage(c);
    }
    HeaderShown shown{nullptr, {}};
    std::memcpy(shown.text, hb->teletextHeader, HEADER_CHARS);
    shown.window = c.window;
    for (;;) {
        if (hb->commandCode) {
            uint8_t code = hb->commandCode;
            hb->commandCode = CMD_NONE;
            if (!runTeletextCommand(c, code)) {
                hb->commandCode = code;
                break;
            }
            hb->leaveLoop = 0;
            continue;
        }
        if (hb->leaveLoop) break;
        if (takeReceivedPage(c)) {
            std::memcpy(shown.text, hb->teletextHeader, HEADER_CHARS);
            continue;
        }
        followHeader(c, &shown);
        int key = c.s->poll_key();
        if (hb->commandCode) continue;
        if (key == NO_KEY) continue;
        if (key == 0) {
            if (hb->leaveLoop) break;
            handlePointer(c);
            continue;
        }
        handleKey(c, key);
    }
    sendPendingRequest(c);
    removeTeletextMenu(c);
}
