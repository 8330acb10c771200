#include "about/about_box.h"

#include <cstdio>
#include <cstring>

#include "about/about_texts.h"
#include "module/command_codes.h"

namespace {

constexpr int ABOUT_COLUMNS = 41, ABOUT_LINES = 13;
constexpr int MORE_COLUMNS = 57, MORE_EXTRA_LINES = 8;
constexpr int LOGO_FALLBACK_SIZE = 64;
constexpr uint8_t SHIFT_CTRL_ALT = 0x0F;  // both shift keys, Ctrl and Alt in the keyboard flags

enum { B_OK, B_MORE, BUTTON_COUNT };

int logoWidth(const HostBlock* hb) {
    const uint8_t* image = static_cast<const uint8_t*>(hb->logoImage);
    return image ? image[0] | image[1] << 8 : LOGO_FALLBACK_SIZE;
}
int logoHeight(const HostBlock* hb) {
    const uint8_t* image = static_cast<const uint8_t*>(hb->logoImage);
    return image ? image[4] | image[5] << 8 : LOGO_FALLBACK_SIZE;
}

void separator(HostBlock* hb, const AboutLayout& a, int y) {
    hb->services.set_color(COLOR_DIALOG_INK);
    hb->services.draw_line(a.box.x1 + a.box.charWidth / 2, y, a.box.x2 - a.box.charWidth / 2, y);
}

// The program directory without a trailing backslash, unless it is a drive's root.
void programDirectoryText(const HostBlock* hb, char* out, size_t size) {
    std::snprintf(out, size, "%s", hb->programDirectory);
    size_t n = std::strlen(out);
    if (n > 3 && out[n - 1] == '\\') out[n - 1] = 0;
}

void drawMore(HostBlock* hb, const AboutLayout& a) {
    const HostServices& s = hb->services;
    dialogText(hb, a.box, 2, moreLineY(a, 0), TEXT_NO_MULTITASKING);
    char directory[PROGRAM_DIRECTORY_SIZE + 1];
    programDirectoryText(hb, directory, sizeof directory);
    const char* labels[3] = {TEXT_PROGRAM_DIRECTORY, TEXT_CONFIGURATION_FILE, TEXT_DESKTOP_FILE};
    const char* values[3] = {directory, hb->configFilePath, hb->desktopFilePath};
    int valueColumns = MORE_COLUMNS - 4 - int(std::strlen(TEXT_PROGRAM_DIRECTORY)) - 1;
    for (int i = 0; i < 3; i++) {
        char shown[128];
        s.fit_text(values[i], FIT_PATH, valueColumns, shown);
        char line[160];
        std::snprintf(line, sizeof line, "%s %s", labels[i], shown);
        dialogText(hb, a.box, 2, moreLineY(a, 2 + i), line);
    }
}

void drawAbout(HostBlock* hb, const AboutLayout& a, bool more, bool quotation) {
    const HostServices& s = hb->services;
    if (hb->logoImage) s.put_image(a.logo.x1, a.logo.y1, hb->logoImage, IMAGE_NORMAL);
    s.set_color(COLOR_BLUE);
    s.draw_text(a.titleX, a.titleY, TEXT_ABOUT_TITLE);
    separator(hb, a, a.noticeY - a.box.charWidth);
    for (int i = 0; i < NOTICE_LINE_COUNT; i++) dialogText(hb, a.box, 2, a.noticeY + i * a.box.lineHeight, TEXT_NOTICE[i]);
    if (quotation) dialogText(hb, a.box, 2, quotationY(a), TEXT_QUOTATION);
    separator(hb, a, a.buttonY - a.box.charWidth);
    if (more) drawMore(hb, a);
}

}  // namespace

AboutLayout aboutLayout(const HostBlock* hb, bool more) {
    AboutLayout a{};
    CharMetrics m = charMetricsOf(hb);
    int spacing = hb->lineSpacing;
    int columns = more ? MORE_COLUMNS : ABOUT_COLUMNS;
    int height = ABOUT_LINES * m.charHeight + 14 * spacing;
    if (more) height += MORE_EXTRA_LINES * m.charHeight + 9 * spacing;
    a.box = placeDialog(hb, columns * m.charWidth, height);
    int lw = logoWidth(hb), lh = logoHeight(hb);
    int left = a.box.x1 + m.charWidth, top = a.box.y1 + m.charHeight / 2;
    a.logo = {left, top, left + lw - 1, top + lh - 1};
    a.titleX = a.logo.x2 + 2 * m.charWidth;
    a.titleY = top + (lh - m.charHeight) / 2;
    a.noticeY = a.logo.y2 + m.charHeight;
    a.moreY = a.noticeY + NOTICE_LINE_COUNT * a.box.lineHeight + m.charHeight;
    a.buttonY = a.box.y2 - m.charHeight / 2 - buttonHeight(hb);
    return a;
}

int moreLineY(const AboutLayout& a, int line) { return a.moreY + line * a.box.lineHeight; }
int quotationY(const AboutLayout& a) { return a.noticeY + 2 * a.box.lineHeight; }

void aboutCommand(HostBlock* hb) {
    hb->commandCode = CMD_NONE;
    uint8_t saved = beginDialogs(hb);
    bool more = false, quotation = false;
    for (;;) {
        AboutLayout a = aboutLayout(hb, more);
        showDialog(hb, &a.box, FRAME_RAISED, nullptr, true);
        drawAbout(hb, a, more, quotation);
        int okColumn = (more ? MORE_COLUMNS : ABOUT_COLUMNS) - 2 - 8;
        const DialogButton buttons[BUTTON_COUNT] = {
            dialogButton(a.box, okColumn, a.buttonY, 8, TEXT_OK, BUTTON_DEFAULT | BUTTON_ENTER | BUTTON_ESC),
            dialogButton(a.box, 2, a.buttonY, 10, TEXT_MORE, 0)};
        int buttonCount = more ? B_MORE : BUTTON_COUNT;  // the widened box has Ok alone
        drawDialogButtons(hb, buttons, buttonCount);
        bool widen = false;
        for (;;) {
            DialogInput input = nextDialogInput(hb);
            if (input == INPUT_ENDED) break;
            int hit = dialogButtonHit(hb, buttons, buttonCount);
            if (hit == B_OK) break;
            if (hit == B_MORE) {
                widen = true;
                break;
            }
            if (input == INPUT_POINTER && !quotation && hb->clickCount >= 2 && (hb->keyboardFlags & SHIFT_CTRL_ALT) &&
                pressIn(hb, input, a.logo)) {
                quotation = true;
                dialogText(hb, a.box, 2, quotationY(a), TEXT_QUOTATION);
                continue;
            }
            refuseInput(hb, a.box, input, REFUSE_EVERY_KEY);
        }
        closeDialog(hb, a.box);
        if (!widen) break;
        more = true;
    }
    endDialogs(hb, saved);
}
