#include "objects/properties_dialog.h"

#include <initializer_list>

#include "objects/dialog_kit.h"
#include "module/key_codes.h"
#include "objects/object_fields.h"
#include "objects/objects_messages.h"
#include "objects/properties_actions.h"
#include "objects/record_lists.h"

namespace {

constexpr int WIDTH = 54, HEIGHT = 19;
constexpr int CHOICE_RADIO = 13;
constexpr int LIST_COLUMN = 10, LIST_WIDTH = 10, LIST_LINE = 1, LIST_LINES = 5;
constexpr int TYPE_COLUMN = 30, TYPE_LINE = 1, TYPE_WIDTH = 14;
constexpr int CURRENCY_LINE = 3, SIGN_COLUMN = 32, PLACE_COLUMN = 39, PLACE_ITEM_WIDTH = 7;
constexpr int NUMBER_LINE = 8, SIGNIFICANT_COLUMN = 16, SHOW_COLUMN = 16;
constexpr int DIFFERENCE_COLUMN = 44, ABOVE_COLUMN = 39, PRICE_WIDTH = 12;
constexpr int TEXT_COLUMN = 15, TEXT_WIDTH = 37, TEXT_LINE = 13;
constexpr int BUTTON_LINE = 17;
constexpr int MAX_DECIMALS_SHOWN = 9;
constexpr const char* TEXT_OK = "&Ok";
constexpr const char* TEXT_CANCEL = "&Cancel";
constexpr const char* TEXT_DEFAULT = "&Use as default";
constexpr const char* TEXT_DELETE = "&Delete...";
const char* const PLACE_TEXTS[2] = {"Prefix", "Suffix"};

enum Focus {
    FOCUS_OBJECT, FOCUS_TYPE, FOCUS_SIGN, FOCUS_PLACE, FOCUS_SIGNIFICANT, FOCUS_SHOW, FOCUS_DIFFERENCE,
    FOCUS_ABOVE, FOCUS_BELOW, FOCUS_DESCRIPTION, FOCUS_MARKET, FOCUS_COUNTRY, FOCUS_SOURCE, FOCUS_COUNT
};

struct Button {
    int column, width;
    const char* text;
    int key;
};
const Button BUTTONS[4] = {
    {2, 8, TEXT_OK, 0}, {12, 10, TEXT_CANCEL, KEY_ESC}, {24, 17, TEXT_DEFAULT, 0}, {43, 12, TEXT_DELETE, 0}};
enum { B_OK, B_CANCEL, B_DEFAULT, B_DELETE };

struct PropertiesView {
    HostBlock* hb;
    DialogBox box;
    ListControl objects;
    ChoiceList types;
    ObjectRecord* object;
    ObjectFields fields;
    char above[PRICE_TEXT_SIZE];
    char below[PRICE_TEXT_SIZE];
    int significant, shown, difference, place;
    int focus;
    bool changed;
};

void limitText(PropertiesView& v, Price raw, char* out) {
    out[0] = 0;
    if (raw != 0 && !isPriceMarker(raw))
        v.hb->services.format_price(raw, v.object->info.precisionBits, v.fields.decimalsShown, out);
}

// The working copy of the edited object.
void loadObject(PropertiesView& v, ObjectRecord* object) {
    v.object = object;
    fillObjectFields(object->info, &v.fields);
    limitText(v, v.fields.warnAbove, v.above);
    limitText(v, v.fields.warnBelow, v.below);
    v.significant = v.fields.significant;
    v.shown = v.fields.decimalsShown;
    v.difference = v.fields.warnDifference;
    v.place = v.fields.signAfter;
    v.types.value = uint16_t(typeChoiceOfCode(v.fields.type));
}

// A typed limit into the working copy; false (and the old text again) when it is no price.
bool takeLimit(PropertiesView& v, char* text, Price* raw) {
    const HostServices& s = v.hb->services;
    int error = 0;
    Price p = s.parse_price(text, v.object->info.precisionBits, &error);
    if (error) {
        s.beep();
        s.message_box(TITLE_ERROR, MSG_BAD_PRICE, "", "", "", "", "", BUTTON_OK_SOLE, 1);
        limitText(v, *raw, text);
        return false;
    }
    *raw = p == PRICE_EMPTY ? 0 : p;
    return true;
}

// The controls' values into the working copy.
bool collectFields(PropertiesView& v) {
    v.fields.type = TYPE_CHOICES[v.types.value < TYPE_CHOICE_COUNT ? v.types.value : 0].code;
    v.fields.signAfter = uint8_t(v.place ? 1 : 0);
    v.fields.significant = uint8_t(v.significant);
    v.fields.decimalsShown = uint8_t(v.shown);
    v.fields.warnDifference = uint16_t(v.difference);
    bool ok = takeLimit(v, v.above, &v.fields.warnAbove);
    return takeLimit(v, v.below, &v.fields.warnBelow) && ok;
}

struct Field {
    int column, line, width, maxLength;
    char* text;
};
Field textFieldOf(PropertiesView& v, int focus) {
    switch (focus) {
    case FOCUS_SIGN: return {SIGN_COLUMN, CURRENCY_LINE, 5, int(CURRENCY_TEXT_SIZE - 1), v.fields.currency};
    case FOCUS_ABOVE: return {ABOVE_COLUMN, NUMBER_LINE + 1, PRICE_WIDTH, PRICE_WIDTH, v.above};
    case FOCUS_BELOW: return {ABOVE_COLUMN, NUMBER_LINE + 2, PRICE_WIDTH, PRICE_WIDTH, v.below};
    case FOCUS_DESCRIPTION: return {TEXT_COLUMN, TEXT_LINE, TEXT_WIDTH, int(INFO_TEXT_SIZE - 1), v.fields.description};
    case FOCUS_MARKET: return {TEXT_COLUMN, TEXT_LINE + 1, TEXT_WIDTH, int(INFO_TEXT_SIZE - 1), v.fields.market};
    case FOCUS_COUNTRY: return {TEXT_COLUMN, TEXT_LINE + 2, TEXT_WIDTH, int(INFO_TEXT_SIZE - 1), v.fields.country};
    case FOCUS_SOURCE: return {TEXT_COLUMN, TEXT_LINE + 3, TEXT_WIDTH, int(INFO_TEXT_SIZE - 1), v.fields.source};
    default: return {0, 0, 0, 0, nullptr};
    }
}

struct Number {
    int column, line, digits, minimum, maximum;
    int* value;
};
Number numberOf(PropertiesView& v, int focus) {
    switch (focus) {
    case FOCUS_SIGNIFICANT: return {SIGNIFICANT_COLUMN, NUMBER_LINE, 1, 0, 6, &v.significant};
    case FOCUS_SHOW: return {SHOW_COLUMN, NUMBER_LINE + 1, 1, 0, MAX_DECIMALS_SHOWN, &v.shown};
    case FOCUS_DIFFERENCE: return {DIFFERENCE_COLUMN, NUMBER_LINE, 5, 0, 0xFFFF, &v.difference};
    default: return {0, 0, 0, 0, 0, nullptr};
    }
}

void drawNumber(PropertiesView& v, const Number& n) {
    const DialogBox& b = v.box;
    v.hb->services.number_field(dialogX(b, n.column), dialogY(b, n.line), dialogX(b, n.column + n.digits + 1) - 1,
                                dialogY(b, n.line + 1) - 1, n.digits, *n.value, 0);
}

void drawValues(PropertiesView& v) {
    const HostServices& s = v.hb->services;
    const DialogBox& b = v.box;
    s.list_draw(&v.objects, 0);
    s.draw_choice_button(dialogX(b, TYPE_COLUMN + TYPE_WIDTH), dialogY(b, TYPE_LINE));
    clearDialogLine(v.hb, b, TYPE_COLUMN, TYPE_LINE, TYPE_WIDTH);
    dialogText(v.hb, b, TYPE_COLUMN, TYPE_LINE, TYPE_CHOICES[v.types.value].text);
    s.draw_choice_group(dialogX(b, PLACE_COLUMN), dialogY(b, CURRENCY_LINE), CHOICE_RADIO, v.place, PLACE_ITEM_WIDTH, 2,
                        PLACE_TEXTS);
    for (int f : {FOCUS_SIGN, FOCUS_ABOVE, FOCUS_BELOW, FOCUS_DESCRIPTION, FOCUS_MARKET, FOCUS_COUNTRY, FOCUS_SOURCE}) {
        Field field = textFieldOf(v, f);
        s.text_field(dialogX(b, field.column), dialogY(b, field.line), field.width, field.text);
    }
    for (int f : {FOCUS_SIGNIFICANT, FOCUS_SHOW, FOCUS_DIFFERENCE}) drawNumber(v, numberOf(v, f));
}

void drawAll(PropertiesView& v) {
    const HostServices& s = v.hb->services;
    const DialogBox& b = v.box;
    HostBlock* hb = v.hb;
    dialogText(hb, b, 2, LIST_LINE, "Object:");
    dialogText(hb, b, 24, TYPE_LINE, "Type:");
    s.draw_group_box(dialogX(b, 23), dialogY(b, CURRENCY_LINE - 1), 30, 3, "Currency");
    dialogText(hb, b, 25, CURRENCY_LINE, "Sign:");
    s.draw_group_box(dialogX(b, 1), dialogY(b, NUMBER_LINE - 1), 20, 4, "Decimals");
    dialogText(hb, b, 2, NUMBER_LINE, "Significant:");
    dialogText(hb, b, 2, NUMBER_LINE + 1, "Show       :");
    s.draw_group_box(dialogX(b, 23), dialogY(b, NUMBER_LINE - 1), 30, 4, "Warnings");
    dialogText(hb, b, 24, NUMBER_LINE, "Warn differences of       %");
    dialogText(hb, b, 24, NUMBER_LINE + 1, "Warn if above:");
    dialogText(hb, b, 24, NUMBER_LINE + 2, "Warn if below:");
    dialogText(hb, b, 2, TEXT_LINE, "Description:");
    dialogText(hb, b, 2, TEXT_LINE + 1, "Market:");
    dialogText(hb, b, 2, TEXT_LINE + 2, "Country:");
    dialogText(hb, b, 2, TEXT_LINE + 3, "Source:");
    for (int i = 0; i < 4; i++)
        s.draw_button(dialogX(b, BUTTONS[i].column), dialogY(b, BUTTON_LINE), BUTTONS[i].width, 0, BUTTONS[i].text, i == 0);
    drawValues(v);
}

bool buttonChosen(PropertiesView& v, int i) {
    const Button& button = BUTTONS[i];
    return v.hb->services.button_hit(dialogX(v.box, button.column), dialogY(v.box, BUTTON_LINE), button.width, 0,
                                     button.text, i == 0, altKey(button.text[1]), button.key,
                                     i == B_OK ? KEY_ENTER : 0) != 0;
}

// Makes the object list again after a deletion; false when no object is left or memory is short.
bool rebuildObjects(PropertiesView& v, ObjectRecord* selected) {
    if (!v.hb->objectList) return false;
    if (!buildObjectList(v.hb, &v.objects, selected)) return false;
    loadObject(v, static_cast<ObjectRecord*>(recordOfLine(&v.objects, v.objects.cursor)));
    return true;
}

// Another object chosen in the list: the working copy is applied or discarded first.
void switchTo(PropertiesView& v, ObjectRecord* other) {
    if (!other || other == v.object) return;
    if (collectFields(v) && applyWorkingCopy(v.hb, v.object, v.fields, true) == APPLY_CHANGED) v.changed = true;
    loadObject(v, other);
    drawValues(v);
}

ObjectRecord* startingObject(HostBlock* hb) {
    for (ObjectRecord* o = hb->objectList; o; o = o->next)
        if (o == hb->currentRecord) return o;
    return nullptr;
}

}  // namespace

bool runPropertiesDialog(HostBlock* hb) {
    const HostServices& s = hb->services;
    if (!hb->objectList) return false;
    PropertiesView v{};
    v.hb = hb;
    v.box = openDialog(hb, WIDTH, HEIGHT, "");
    v.objects.x1 = int16_t(dialogX(v.box, LIST_COLUMN));
    v.objects.y1 = int16_t(dialogY(v.box, LIST_LINE));
    v.objects.x2 = int16_t(dialogX(v.box, LIST_COLUMN + LIST_WIDTH) - 1);
    v.objects.y2 = int16_t(dialogY(v.box, LIST_LINE + LIST_LINES) - 1);
    v.types = ChoiceList{int16_t(dialogX(v.box, TYPE_COLUMN)), int16_t(dialogY(v.box, TYPE_LINE)), TYPE_WIDTH,
                         TYPE_CHOICE_COUNT, TYPE_CHOICE_TEXTS, 0, 0, 0};
    ObjectRecord* first = startingObject(hb);
    if (!buildObjectList(hb, &v.objects, first)) {
        closeDialog(hb, v.box);
        s.beep();
        s.message_box(TITLE_ERROR, MSG_NO_MEMORY, "", "", "", "", "", BUTTON_OK_SOLE, 1);
        return false;
    }
    loadObject(v, static_cast<ObjectRecord*>(recordOfLine(&v.objects, v.objects.cursor)));
    drawAll(v);
    const DialogBox& b = v.box;
    for (;;) {
        Field field = textFieldOf(v, v.focus);
        if (field.text) s.edit_line(dialogX(b, field.column), dialogY(b, field.line), field.width, field.maxLength, 1, 0, field.text);
        Number number = numberOf(v, v.focus);
        if (number.value &&
            s.number_edit(dialogX(b, number.column), dialogY(b, number.line), dialogX(b, number.column + number.digits + 1) - 1,
                          dialogY(b, number.line + 1) - 1, number.digits, number.minimum, number.maximum, number.value, 0))
            drawNumber(v, number);
        DialogInput input = nextDialogInput(hb);
        if (input == INPUT_ENDED) break;
        if (s.list_event(&v.objects)) switchTo(v, static_cast<ObjectRecord*>(recordOfLine(&v.objects, v.objects.cursor)));
        if (s.radio_event(&v.types) == 2) drawValues(v);
        if (s.choice_group_event(dialogX(b, PLACE_COLUMN), dialogY(b, CURRENCY_LINE), 0, &v.place, CHOICE_RADIO,
                                 PLACE_ITEM_WIDTH, 2, PLACE_TEXTS))
            drawValues(v);
        if (buttonChosen(v, B_OK)) {
            if (!collectFields(v)) continue;
            if (applyWorkingCopy(hb, v.object, v.fields, false) == APPLY_CHANGED) v.changed = true;
            break;
        }
        if (buttonChosen(v, B_CANCEL)) break;
        if (buttonChosen(v, B_DEFAULT)) {
            if (collectFields(v)) storeFieldsAsDefault(hb, v.fields);
            continue;
        }
        if (buttonChosen(v, B_DELETE)) {
            ObjectRecord* next = v.object->next;
            DeleteOutcome outcome = deleteObjectsAsked(hb, v.object);
            if (outcome == DELETE_NONE) continue;
            v.changed = true;
            if (!rebuildObjects(v, next)) break;
            drawValues(v);
            continue;
        }
        int key = takeDialogKey(hb);
        if (!key) continue;
        if (key == KEY_TAB) {
            v.focus = (v.focus + 1) % FOCUS_COUNT;
        } else if (key == KEY_SHIFT_TAB) {
            v.focus = (v.focus + FOCUS_COUNT - 1) % FOCUS_COUNT;
        } else if (v.focus == FOCUS_OBJECT && (key == KEY_UP || key == KEY_DOWN)) {
            int line = int(v.objects.cursor) + (key == KEY_DOWN ? 1 : -1);
            if (line < 0 || line >= v.objects.count) {
                s.alert_sound();
                continue;
            }
            v.objects.cursor = uint16_t(line);
            switchTo(v, static_cast<ObjectRecord*>(recordOfLine(&v.objects, line)));
        } else if (v.focus == FOCUS_TYPE && (key == KEY_UP || key == KEY_DOWN)) {
            v.types.value = uint16_t((v.types.value + (key == KEY_DOWN ? 1 : TYPE_CHOICE_COUNT - 1)) % TYPE_CHOICE_COUNT);
            drawValues(v);
        } else if (v.focus == FOCUS_PLACE && (key == KEY_UP || key == KEY_DOWN || key == KEY_LEFT || key == KEY_RIGHT)) {
            v.place = 1 - v.place;
            drawValues(v);
        } else if (isAltLetterKey(key)) {
            s.beep();
        }
    }
    freeRecordList(hb, &v.objects);
    closeDialog(hb, v.box);
    return v.changed;
}
