#include "objects/objects_commands.h"

#include "module/command_codes.h"
#include "module/module_frame.h"
#include "module/dialog_kit.h"
#include "objects/new_dialog.h"
#include "objects/properties_dialog.h"
#include "objects/set_dialog.h"
#include "objects/set_edits.h"

namespace {

// The set dialog to go back to when the properties dialog was opened from it.
ObjectSet* setToReturnTo = nullptr;

}  // namespace

void onNew(HostBlock* hb) {
    uint8_t saved = beginDialogs(hb);
    setToReturnTo = nullptr;
    runNewDialog(hb);
    endDialogs(hb, saved);
}

void onObjectProperties(HostBlock* hb) {
    uint8_t saved = beginDialogs(hb);
    bool changed = runPropertiesDialog(hb);
    bool ended = hb->leaveLoop != 0;
    endDialogs(hb, saved);
    if (changed) requestRepaint();
    ObjectSet* set = setToReturnTo;
    setToReturnTo = nullptr;
    if (set && !ended && isListedSet(hb, set)) {
        hb->currentRecord = set;
        requestRepeat(hb, CMD_SETS);
        return;
    }
    hb->commandCode = changed ? CMD_REPAINT_DESKTOP : CMD_NONE;
}

void onSets(HostBlock* hb) {
    bool changed = false;
    ObjectSet* returnSet = nullptr;
    uint8_t saved = beginDialogs(hb);
    SetDialogEnd end = runSetDialog(hb, &changed, &returnSet);
    endDialogs(hb, saved);
    if (changed) requestRepaint();
    if (end == SET_DIALOG_SETTINGS) {
        setToReturnTo = returnSet;
        requestRepeat(hb, CMD_OBJECT_PROPERTIES);
        return;
    }
    hb->commandCode = changed ? CMD_REPAINT_DESKTOP : CMD_NONE;
}
