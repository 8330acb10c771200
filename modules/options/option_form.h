// The option dialogs as tables of controls: group boxes, texts, radio and check-box groups,
// number fields, text fields, sliders and lists, placed in character columns and half line
// heights, with "&Ok" and "&Cancel" below them. One loop runs every such dialog.
#pragma once
#include <cstdint>

#include "module/dialog_kit.h"

enum FormKind : uint8_t {
    FORM_GROUP,   // a group box: `lines` high, `text` its title
    FORM_LABEL,   // a text
    FORM_RADIO,   // a radio group of `lines` items, `width` the longest item
    FORM_CHECK,   // a check-box group, the value holds bit i for item i
    FORM_NUMBER,  // a number field of `width` digits within minimum .. maximum
    FORM_TEXT,    // a text field `width` wide holding up to `maximum` characters
    FORM_SLIDER,  // a horizontal bar `width` wide over minimum .. maximum
    FORM_LIST,    // a list `width` wide and `lines` rows high (the binding's ListControl)
    FORM_CHOICE,  // a drop-down choice `width` wide (the binding's ChoiceList)
};

struct FormControl {
    FormKind kind;
    uint8_t column;  // character column in the box
    uint8_t half;    // half line heights below the box's first row
    uint8_t width;
    uint8_t lines;
    const char* text;
    const char* const* items;
    int minimum, maximum;
};

// What a control edits: a value (radio index, check bits, number, slider), a text buffer
// or a list.
struct FormBinding {
    int* value;
    char* text;
    ListControl* list;
    ChoiceList* choice;
};

// A push button of a dialog that has other buttons than "&Ok" and "&Cancel".
struct FormButton {
    uint8_t column, half, width;
    const char* text;
    uint8_t flags;  // BUTTON_ flags of the dialog kit
};

struct FormLayout {
    const char* title;
    int widthChars;
    int halves;  // the controls' height; the buttons come below
    const FormControl* controls;
    int count;
    const FormButton* buttons;  // null: "&Ok" and "&Cancel" below the controls
    int buttonCount;
};

struct OptionForm;
// Called after a control changed its value (a text field after it was left), with the
// control's index; may change values and redraw them with drawFormValues.
using FormChanged = void (*)(OptionForm* form, int control, bool edited);

struct OptionForm {
    HostBlock* hb;
    const FormLayout* layout;
    FormBinding* bindings;  // one per control
    DialogBox box;
    int focus;  // the control with the focus, or -1
    FormChanged changed;
    void* context;
    bool endNow;  // set by a hook: the dialog ends (as Ok) at the next turn
};

// What a button chosen does (for dialogs with their own buttons).
enum FormButtonResult { FORM_GO_ON, FORM_END_OK, FORM_END_CANCEL };

struct FormHooks {
    FormChanged changed;
    void (*draw)(OptionForm* form);
    // A button of the layout's own table was chosen.
    FormButtonResult (*button)(OptionForm* form, int button);
    // Input that no control took, before it is refused; true when the hook took it.
    bool (*input)(OptionForm* form, DialogInput input);
};

// Runs a dialog with its own hooks; true when it ended as "&Ok".
bool runOptionFormWith(HostBlock* hb, const FormLayout& layout, FormBinding* bindings, const FormHooks& hooks,
                       void* context);
// Runs the dialog; true when "&Ok" ended it. `draw` (may be null) draws what the table does
// not hold, after the controls.
bool runOptionForm(HostBlock* hb, const FormLayout& layout, FormBinding* bindings, FormChanged changed,
                   void (*draw)(OptionForm* form), void* context);
// Draws every control's value again.
void drawFormValues(OptionForm* form);
void drawFormControl(OptionForm* form, int control);

// Where things are: the box of the dialog as it is placed on this screen, the top left of
// a control and the middle of an item of a radio or check-box group (for the tests too).
DialogBox formBoxOf(const HostBlock* hb, const FormLayout& layout);
struct FormPoint {
    int x, y;
};
FormPoint formControlPoint(const HostBlock* hb, const DialogBox& box, const FormControl& control);
FormPoint formItemPoint(const HostBlock* hb, const DialogBox& box, const FormControl& control, int item);
// The middle of "&Ok" (0) or "&Cancel" (1).
FormPoint formButtonPoint(const HostBlock* hb, const DialogBox& box, const FormLayout& layout, int button);
// The middle of a slider's arrow: the one towards the minimum, or towards the maximum.
FormPoint formSliderArrowPoint(const HostBlock* hb, const DialogBox& box, const FormControl& control, bool up);

// The configuration after the dialog: when `edited` differs from the host's record it is
// taken over whole and the configuration-changed flag is set; true then.
bool takeConfiguration(HostBlock* hb, const ConfigRecord& edited);
