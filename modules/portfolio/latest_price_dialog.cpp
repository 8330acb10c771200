#include "portfolio/latest_price_dialog.h"

#include <cstdio>

#include "module/dialog_kit.h"
#include "objfile/extended_real.h"
#include "portfolio/portfolio_texts.h"

namespace {

constexpr int DIALOG_CHARS = 43, DIALOG_LINES = 5, DIALOG_SPACINGS = 6;
constexpr int TEXT_COLUMN = 2, FIELD_COLUMN = 2;
constexpr int FIELD_CHARS = 11;
constexpr int EDIT_KEEPS = 1;  // typing goes on after a refused key

enum { B_OK, B_CANCEL, BUTTON_COUNT };

}  // namespace

bool askLatestPrice(HostBlock* hb, const char* name, long double* price) {
    const HostServices& s = hb->services;
    CharMetrics m = charMetricsOf(hb);
    uint8_t saved = beginDialogs(hb);
    DialogBox box = placeDialog(hb, DIALOG_CHARS * m.charWidth, DIALOG_LINES * m.charHeight + DIALOG_SPACINGS * hb->lineSpacing);
    showDialog(hb, &box, FRAME_RAISED, "", true);
    char question[64];
    std::snprintf(question, sizeof question, "%s %s", TEXT_LATEST_PRICE_FOR, name);
    int fieldY = dialogY(box, 1);
    int buttonY = dialogY(box, 1);
    dialogText(hb, box, TEXT_COLUMN, dialogY(box, 0), question);
    const DialogButton buttons[BUTTON_COUNT] = {
        dialogButton(box, 17, buttonY, 8, BUTTON_OK, BUTTON_DEFAULT | BUTTON_ENTER),
        dialogButton(box, 30, buttonY, 9, BUTTON_CANCEL, BUTTON_ESC)};
    drawDialogButtons(hb, buttons, BUTTON_COUNT);
    char text[FIELD_CHARS + 1] = "";
    int fieldX = dialogX(box, FIELD_COLUMN);
    s.text_field(fieldX, fieldY, FIELD_CHARS, text);
    bool ok = false;
    for (;;) {
        // The field has the keyboard: the key or press that ends the edit is taken below.
        s.edit_line(fieldX, fieldY, FIELD_CHARS, FIELD_CHARS, EDIT_KEEPS, 0, text);
        DialogInput input = nextDialogInput(hb, true);
        if (input == INPUT_ENDED) break;  // as Cancel
        int button = dialogButtonHit(hb, buttons, BUTTON_COUNT);
        if (button >= 0) {
            ok = button == B_OK;
            break;
        }
        if (pressIn(hb, input, fieldRectOf(hb, fieldX, fieldY, FIELD_CHARS))) continue;
        refuseInput(hb, box, input, REFUSE_EVERY_KEY);
    }
    closeDialog(hb, box);
    endDialogs(hb, saved);
    uint8_t real[EXTENDED_REAL_SIZE];
    s.parse_real(text, real);
    *price = decodeExtendedReal(real);
    return ok;
}
