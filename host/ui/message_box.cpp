#include "host/ui/message_box.h"

#include <cstring>

#include "host/screen/image.h"
#include "host/screen/key_table.h"
#include "host/ui/buttons.h"
#include "host/ui/signals.h"
#include "host/ui/ui_events.h"
#include "host/ui/ui_look.h"
#include "host/ui/ui_state.h"
#include "host/ui/ui_text.h"

namespace {

const char* text(const char* s) { return s ? s : ""; }
bool inUse(const char* b) { return b && b[0] && parseButtonText(b).label[0]; }

int buttonChars(const char* b) {
    int n = markedLength(parseButtonText(b).label) + 4;
    return n < 8 ? 8 : n;
}

}  // namespace

MessageBoxLayout messageBoxLayout(const char* title, const char* const lines[3], const char* const buttons[4]) {
    HostBlock* hb = uiBlock();
    int cw = uiCharWidth(hb), ch = uiCharHeight(hb), lh = uiLineHeight(hb);
    int textChars = int(std::strlen(text(title))) + 4;
    for (int i = 0; i < 3; i++) {
        int n = int(std::strlen(text(lines[i])));
        if (n > textChars) textChars = n;
    }
    int slotChars = 10;
    for (int i = 0; i < 4; i++)
        if (inUse(buttons[i]) && buttonChars(buttons[i]) + 3 > slotChars) slotChars = buttonChars(buttons[i]) + 3;
    // The places from the first to the last in use, side by side; places left empty before
    // the first take no room, so that a box of one or two buttons stays narrow.
    int firstUsed = 4, lastUsed = -1;
    for (int i = 0; i < 4; i++)
        if (inUse(buttons[i])) {
            if (firstUsed == 4) firstUsed = i;
            lastUsed = i;
        }
    int span = lastUsed >= firstUsed ? lastUsed - firstUsed + 1 : 1;
    if (firstUsed == 4) firstUsed = 0;
    int innerChars = textChars + 4;
    if (innerChars < span * slotChars + 2) innerChars = span * slotChars + 2;
    int maxChars = (hb->screenMaxX + 1) / cw - 2;
    if (innerChars > maxChars) innerChars = maxChars;
    if (slotChars * span > innerChars) slotChars = innerChars / span;

    MessageBoxLayout L{};
    int shown = 0;
    for (int i = 0; i < 3; i++) shown += (L.lineShown[i] = text(lines[i])[0] != 0) ? 1 : 0;
    int titleH = lookTitleHeight() + 2;
    int buttonH = ch + 8;
    int width = innerChars * cw + 4;
    int height = titleH + lh + (shown ? shown : 1) * lh + lh + buttonH + lh / 2 + 4;
    int x1 = (hb->screenMaxX + 1 - width) / 2, y1 = (hb->screenMaxY + 1 - height) / 2;
    L.box = {x1, y1, x1 + width - 1, y1 + height - 1};
    int y = y1 + titleH + lh;
    for (int i = 0; i < 3; i++) {
        L.lineY[i] = y;
        if (L.lineShown[i]) y += lh;
    }
    if (!shown) y += lh;
    int by = y + lh;
    int slotW = slotChars * cw;
    int slotsLeft = x1 + 2 + (innerChars * cw - span * slotW) / 2 - firstUsed * slotW;
    for (int i = 0; i < 4; i++) {
        L.used[i] = inUse(buttons[i]);
        if (!L.used[i]) continue;
        int bw = buttonChars(buttons[i]);
        int bx = slotsLeft + i * slotW + (slotW - (bw * cw + 8)) / 2;
        L.buttons[i] = buttonRect(bx, by, bw);
    }
    return L;
}

void drawMessageBox(Screen* s, const MessageBoxLayout& L, const char* title, const char* const lines[3],
                    const char* const buttons[4], int focus) {
    HostBlock* hb = uiBlock();
    if (title) {  // null: only the buttons again
        ScreenRect inner = lookDialog(s, L.box, title);
        for (int i = 0; i < 3; i++)
            if (L.lineShown[i])
                lookCentredText(s, {inner.x1, L.lineY[i], inner.x2, L.lineY[i] + uiCharHeight(hb) - 1}, lines[i], LOOK_INK,
                                false);
    }
    for (int i = 0; i < 4; i++)
        if (L.used[i]) {
            int state = (parseButtonText(buttons[i]).role == ROLE_DEFAULT ? 1 : 0) | (i == focus ? 2 : 0);
            drawButtonLook(s, L.buttons[i], buttons[i], state);
        }
}

int uiMessageBox(const char* title, const char* line1, const char* line2, const char* line3, const char* b0,
                 const char* b1, const char* b2, const char* b3, int) {
    UiState& u = ui();
    HostBlock* hb = uiBlock();
    Screen* s = uiScreen();
    const char* lines[3] = {text(line1), text(line2), text(line3)};
    const char* buttons[4] = {text(b0), text(b1), text(b2), text(b3)};
    int chosen = -1;
    if (!s || !hb) {
        chosen = messageBoxAtEnd(buttons);
        eventLogMessageBox(&u.log, text(title), lines, buttons, chosen);
        return chosen;
    }
    MessageBoxLayout L = messageBoxLayout(title, lines, buttons);
    int focus = messageBoxFocus(buttons);
    UiDrawState d = uiBeginOwnDrawing(s);
    screenSaveRestoreArea(s, L.box.x1, L.box.y1, L.box.x2, L.box.y2, 1);
    auto drawButtons = [&] { drawMessageBox(s, L, nullptr, lines, buttons, focus); };
    drawMessageBox(s, L, text(title), lines, buttons, focus);
    auto step = [&](int dir) {
        for (int n = 1; n <= 4; n++) {
            int i = (focus + dir * n + 8) % 4;
            if (L.used[i]) {
                focus = i;
                break;
            }
        }
        drawButtons();
    };
    while (chosen < 0) {
        UiInput e = uiNextModalInput(hb);
        switch (e.kind) {
        case UI_INPUT_END:
        case UI_INPUT_QUIT: chosen = messageBoxAtEnd(buttons); break;
        case UI_INPUT_KEY: {
            char letter = e.key >= 256 ? letterOfAltKey(e.key) : plainLetterOfKey(e.key);
            int byLetter = -1;
            for (int i = 0; i < 4 && letter; i++)
                if (L.used[i] && parseButtonText(buttons[i]).letter == letter) byLetter = i;
            if (e.key == KEY_ENTER || e.key == ' ') {
                if (focus >= 0) chosen = focus;
            } else if (e.key == KEY_ESC) {
                int c = messageBoxCancel(buttons);
                if (c >= 0)
                    chosen = c;
                else
                    uiBeep();
            } else if (e.key == KEY_TAB || e.key == KEY_RIGHT) {
                step(1);
            } else if (e.key == KEY_SHIFT_TAB || e.key == KEY_LEFT) {
                step(-1);
            } else if (byLetter >= 0) {
                chosen = byLetter;
            } else {
                uiBeep();
            }
            break;
        }
        case UI_INPUT_PRESS: {
            bool onButton = false;
            for (int i = 0; i < 4; i++)
                if (L.used[i] && uiClickIn(L.buttons[i])) {
                    onButton = true;
                    uiConsumeClick();
                    struct Look {
                        Screen* s;
                        ScreenRect r;
                        const char* t;
                        int st;
                    } look{s, L.buttons[i], buttons[i], 0};
                    bool in = uiTrackPress(hb, L.buttons[i], [](void* c, bool inside) {
                        Look* k = static_cast<Look*>(c);
                        drawButtonLook(k->s, k->r, k->t, k->st | (inside ? 4 : 0));
                    }, &look);
                    if (in) chosen = i;
                    else drawButtons();
                }
            if (!onButton) {
                bool inBox = uiClickIn(L.box);
                uiConsumeClick();
                if (!inBox) uiBeep();
            }
            break;
        }
        default: break;
        }
    }
    screenSaveRestoreArea(s, L.box.x1, L.box.y1, L.box.x2, L.box.y2, 0);
    uiEndOwnDrawing(s, d);
    eventLogMessageBox(&u.log, text(title), lines, buttons, chosen);
    return chosen;
}

void uiProgressBegin(void) {
    UiState& u = ui();
    HostBlock* hb = uiBlock();
    Screen* s = uiScreen();
    if (u.progressDepth++ > 0 || !s || !hb) return;
    int cw = uiCharWidth(hb), lh = uiLineHeight(hb);
    int w = 40 * cw, h = 2 * lh;
    int x1 = (hb->screenMaxX + 1 - w) / 2, y1 = (hb->screenMaxY + 1) / 2 + 3 * lh;
    u.progressRect = {x1, y1, x1 + w - 1, y1 + h - 1};
    u.progressShown = 0;
    UiDrawState d = uiBeginOwnDrawing(s);
    screenSaveRestoreArea(s, x1, y1, u.progressRect.x2, u.progressRect.y2, 1);
    lookDialog(s, u.progressRect, "");
    lookSunken(s, {x1 + cw, y1 + lh / 2, u.progressRect.x2 - cw, u.progressRect.y2 - lh / 2}, LOOK_LIGHT);
    uiEndOwnDrawing(s, d);
}

void uiProgressStep(uint32_t current, uint32_t total) {
    UiState& u = ui();
    HostBlock* hb = uiBlock();
    Screen* s = uiScreen();
    if (u.progressDepth <= 0 || !s || !hb) return;
    int cw = uiCharWidth(hb), lh = uiLineHeight(hb);
    ScreenRect bar = {u.progressRect.x1 + cw + 1, u.progressRect.y1 + lh / 2 + 1, u.progressRect.x2 - cw - 1,
                      u.progressRect.y2 - lh / 2 - 1};
    uint32_t span = uint32_t(bar.x2 - bar.x1 + 1);
    uint64_t filled = total ? uint64_t(current > total ? total : current) * span / total : 0;
    UiDrawState d = uiBeginOwnDrawing(s);
    lookFill(s, bar, LOOK_LIGHT);
    if (filled) lookFill(s, {bar.x1, bar.y1, bar.x1 + int(filled) - 1, bar.y2}, LOOK_CAPTION);
    uiEndOwnDrawing(s, d);
    u.progressShown = uint32_t(filled);
}

// An end without a beginning does nothing.
void uiProgressEnd(void) {
    UiState& u = ui();
    Screen* s = uiScreen();
    if (u.progressDepth <= 0) return;
    if (--u.progressDepth > 0 || !s) return;
    const ScreenRect& r = u.progressRect;
    screenSaveRestoreArea(s, r.x1, r.y1, r.x2, r.y2, 0);
}
