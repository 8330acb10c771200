// What every graph settings dialog shares: the edited object of the active graph window with
// the working copy of its eight graph lines, the box sized in character metrics with the
// window shown inactive, the three buttons, the keys that the dialogs take, the default
// object description, and the object marked modified and its window redrawn after a change.
#pragma once
#include "module/dialog_kit.h"
#include "module/graph_settings.h"
#include "module/view_codecs.h"

struct GraphsetCall {
    HostBlock* hb;
    WindowRecord* window;  // the active graph window
    ObjectRecord* object;  // its object
    GraphView* view;       // the window's view, or null
    GraphLine lines[GRAPH_LINES];  // the working copy of the object's lines
};
// The active window's object and the working copy of its lines; false when the active window
// is no graph window or its object is not in memory.
bool beginGraphsetCall(HostBlock* hb, GraphsetCall* c);

// A box `columns` character widths wide and `heights` character heights plus heights + 1 line
// spacings high, centred, with the active window shown inactive while it is up.
DialogBox openSettingsDialog(HostBlock* hb, int columns, int heights);

enum SettingsButton { SETTINGS_OK, SETTINGS_CANCEL, SETTINGS_DEFAULT, SETTINGS_BUTTON_COUNT };
// "&Ok", "&Cancel" and "&Use as default" along the bottom of the box (`count` of them).
void placeSettingsButtons(const DialogBox& box, DialogButton* buttons, int count);
int settingsButtonsY(const DialogBox& box);

enum SettingsStep { SETTINGS_GO_ON, SETTINGS_ENDED_OK, SETTINGS_ENDED_CANCEL };
// The three buttons for one input that the dialog's controls did not take: "&Ok" and
// "&Cancel" end the dialog; "&Use as default" has `storeDefault(ObjectInfo*)` put the dialog's
// values into the default object description, which is written back; any other input is
// refused.
template <class StoreDefault>
SettingsStep settingsButtonStep(HostBlock* hb, const DialogBox& box, DialogButton* buttons, DialogInput input,
                                StoreDefault storeDefault);

// A waiting Alt+1 ... Alt+count: taken, its digit returned; 0 otherwise (the key stays).
int takeAltDigit(HostBlock* hb, int count);

// The default object description of the configuration, and writing it back with the
// configuration marked changed.
ObjectInfo readDefaultObject(const HostBlock* hb);
void writeDefaultObject(HostBlock* hb, const ObjectInfo& info);

// After "&Ok" changed the object: marked modified, its window redrawn.
void settingsApplied(GraphsetCall& c);

// A check box of its own (one item, no text) at (x, y): value bit 0.
void drawCheckBox(HostBlock* hb, int x, int y, bool on);
// A press on it flips *on; true then.
bool checkBoxEvent(HostBlock* hb, int x, int y, bool* on);

template <class StoreDefault>
SettingsStep settingsButtonStep(HostBlock* hb, const DialogBox& box, DialogButton* buttons, DialogInput input,
                                StoreDefault storeDefault) {
    int button = dialogButtonHit(hb, buttons, SETTINGS_BUTTON_COUNT);
    if (button == SETTINGS_OK) return SETTINGS_ENDED_OK;
    if (button == SETTINGS_CANCEL) return SETTINGS_ENDED_CANCEL;
    if (button == SETTINGS_DEFAULT) {
        ObjectInfo d = readDefaultObject(hb);
        storeDefault(&d);
        writeDefaultObject(hb, d);
        return SETTINGS_GO_ON;
    }
    refuseInput(hb, box, input, REFUSE_EVERY_KEY);
    return SETTINGS_GO_ON;
}
