#include "filestore/saving_box.h"

#include <cstring>

#include "filestore/filestore_texts.h"
#include "module/dialog_kit.h"

namespace {

constexpr int BOX_TEXT_ROOM = 6;  // characters beside the text
constexpr int BOX_LINES = 3;

struct SavingBox {
    bool shown;
    DialogBox box;  // over the active window shown inactive
};
SavingBox saving;

}  // namespace

void showSaving(HostBlock* hb) {
    if (saving.shown) return;
    CharMetrics m = charMetricsOf(hb);
    // The frame stands on the far edges of the cells, one pixel outside them.
    saving.box = placeDialog(hb, (int(std::strlen(MSG_SAVING)) + BOX_TEXT_ROOM) * m.charWidth + 1,
                             BOX_LINES * m.lineHeight + 1);
    showDialog(hb, &saving.box, FRAME_PLAIN, "", true);
    drawCentredText(hb, (saving.box.x1 + saving.box.x2) / 2, dialogLineY(saving.box, 1), MSG_SAVING);
    saving.shown = true;
}

void removeSaving(HostBlock* hb) {
    if (!saving.shown) return;
    closeDialog(hb, saving.box);
    saving = SavingBox{};
}
