#include "objects/properties_actions.h"

#include <cstdio>

#include "module/service_args.h"
#include "objects/object_precision.h"
#include "objects/objects_messages.h"

namespace {
// Message-box places of the buttons.
constexpr int PLACE_YES_OF_DISCARD = 2;  // "-&Yes" "+&No"
constexpr int PLACE_YES_OF_MODIFY = 3;   // "|&No" " &Yes"
constexpr int PLACE_ALL_OF_DELETE = 2;   // "-&Cancel" " delete &All" "+&Yes"
constexpr int PLACE_YES_OF_DELETE = 3;
}  // namespace

ApplyOutcome changeSignificantDecimals(HostBlock* hb, ObjectRecord* object, int significant) {
    const HostServices& s = hb->services;
    if (significant == significantDecimalsForBits(object->info.precisionBits)) return APPLY_NOTHING;
    s.beep();
    int answer = s.message_box(TITLE_WARNING, MSG_DIGITS_LOST, MSG_MODIFY_SETTING, "", "", "", BUTTON_NO_SOLE,
                               BUTTON_YES_OTHER, BOX_QUESTION);
    if (answer != PLACE_YES_OF_MODIFY) return APPLY_NOTHING;
    int oldBits = object->info.precisionBits;
    Price largest = 0;
    PrecisionChange change = changeObjectPrecision(object, significant, &largest);
    if (change == PRECISION_OVERFLOW) {
        char price[PRICE_TEXT_SIZE];
        s.format_price(largest, oldBits, object->info.decimalsShown, price);
        char line1[64], line2[PRICE_TEXT_SIZE + 32];
        std::snprintf(line1, sizeof line1, MSG_TOO_LARGE_1, significant);
        std::snprintf(line2, sizeof line2, MSG_TOO_LARGE_2, price);
        s.beep();
        s.message_box(TITLE_ERROR, line1, line2, MSG_TOO_LARGE_3, "", "", "", BUTTON_OK_SOLE, BOX_MESSAGE);
        return APPLY_NOTHING;
    }
    return change == PRECISION_CHANGED ? APPLY_CHANGED : APPLY_NOTHING;
}

ApplyOutcome applyWorkingCopy(HostBlock* hb, ObjectRecord* object, const ObjectFields& fields, bool switching) {
    const HostServices& s = hb->services;
    if (switching && anyFieldDiffers(fields, object->info)) {
        s.alert_sound();
        int answer = s.message_box(TITLE_CONFIRM, MSG_DISCARD_CHANGES, "", "", "", "", BUTTON_YES_REFUSING,
                                   BUTTON_NO_DEFAULT, BOX_QUESTION);
        if (answer == PLACE_YES_OF_DISCARD) return APPLY_NOTHING;
    }
    ApplyOutcome outcome = APPLY_NOTHING;
    if (editableFieldsDiffer(fields, object->info)) {
        applyObjectFields(fields, &object->info);
        object->modified = 1;
        outcome = APPLY_CHANGED;
    }
    if (changeSignificantDecimals(hb, object, fields.significant) == APPLY_CHANGED) outcome = APPLY_CHANGED;
    return outcome;
}

DeleteOutcome deleteObjectsAsked(HostBlock* hb, ObjectRecord* object) {
    const HostServices& s = hb->services;
    s.alert_sound();
    int answer = s.message_box(TITLE_VERIFY, MSG_DELETE_OBJECTS, "", "", "", BUTTON_CANCEL, BUTTON_DELETE_ALL,
                               BUTTON_YES_DEFAULT, BOX_QUESTION);
    if (answer == PLACE_YES_OF_DELETE) {
        s.delete_object(object);
        return DELETE_ONE;
    }
    if (answer == PLACE_ALL_OF_DELETE) {
        while (hb->objectList) s.delete_object(hb->objectList);
        return DELETE_ALL;
    }
    return DELETE_NONE;
}
