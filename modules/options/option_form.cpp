#include "options/option_form.h"

namespace {

// The raised frame's title bar and the gap below it.
constexpr int TITLE_TOP = 2 + 3 + 5;
constexpr int OK_BUTTON_CHARS = 8, CANCEL_BUTTON_CHARS = 9;
constexpr int DEFAULT_BAND = 18;
enum { B_OK, B_CANCEL, BUTTON_COUNT };

int halfY(const DialogBox& box, int half) { return box.top + half * box.lineHeight / 2; }

int bandOf(const HostBlock* hb) { return hb->bottomBandHeight ? hb->bottomBandHeight : DEFAULT_BAND; }

int sliderRight(const DialogBox& box, const FormControl& c) { return dialogX(box, c.column + c.width) - 1; }

bool takesFocus(FormKind kind) { return kind == FORM_TEXT || kind == FORM_NUMBER || kind == FORM_LIST; }

constexpr int MAX_BUTTONS = 12;

int buttonCountOf(const FormLayout& layout) { return layout.buttons ? layout.buttonCount : BUTTON_COUNT; }

void placeButtons(const HostBlock* hb, const DialogBox& box, const FormLayout& layout, DialogButton out[MAX_BUTTONS]) {
    (void)hb;
    if (layout.buttons) {
        for (int i = 0; i < layout.buttonCount && i < MAX_BUTTONS; i++) {
            const FormButton& b = layout.buttons[i];
            out[i] = dialogButton(box, b.column, halfY(box, b.half), b.width, b.text, b.flags);
        }
        return;
    }
    int y = halfY(box, layout.halves + 1);
    out[B_OK] = dialogButton(box, layout.widthChars - OK_BUTTON_CHARS - CANCEL_BUTTON_CHARS - 6, y, OK_BUTTON_CHARS,
                             "&Ok", BUTTON_DEFAULT | BUTTON_ENTER);
    out[B_CANCEL] = dialogButton(box, layout.widthChars - CANCEL_BUTTON_CHARS - 3, y, CANCEL_BUTTON_CHARS, "&Cancel",
                                 BUTTON_ESC);
}

FieldRect numberRect(const OptionForm* f, const FormControl& c) {
    FormPoint p = formControlPoint(f->hb, f->box, c);
    return fieldRectOf(f->hb, p.x, p.y, c.width + 1);
}

void placeList(OptionForm* f, int i) {
    const FormControl& c = f->layout->controls[i];
    if (c.kind == FORM_CHOICE) {
        ChoiceList* choice = f->bindings[i].choice;
        FormPoint p = formControlPoint(f->hb, f->box, c);
        if (!choice) return;
        choice->x = int16_t(p.x);
        choice->y = int16_t(p.y);
        choice->width = c.width;
        return;
    }
    ListControl* list = f->bindings[i].list;
    if (!list) return;
    FormPoint p = formControlPoint(f->hb, f->box, c);
    list->x1 = int16_t(p.x);
    list->y1 = int16_t(p.y);
    list->x2 = int16_t(dialogX(f->box, c.column + c.width) - 1);
    list->y2 = int16_t(p.y + c.lines * f->box.lineHeight + 3);
}

void drawStatic(OptionForm* f) {
    const HostServices& s = f->hb->services;
    for (int i = 0; i < f->layout->count; i++) {
        const FormControl& c = f->layout->controls[i];
        FormPoint p = formControlPoint(f->hb, f->box, c);
        if (c.kind == FORM_GROUP) s.draw_group_box(p.x, p.y, c.width, c.lines, c.text);
        if (c.kind == FORM_LABEL) dialogText(f->hb, f->box, c.column, p.y, c.text);
    }
}

// A press on a number field edits it, on a text field or a list gives it the focus.
bool pressOnField(OptionForm* f, DialogInput input) {
    const HostServices& s = f->hb->services;
    for (int i = 0; i < f->layout->count; i++) {
        const FormControl& c = f->layout->controls[i];
        FormPoint p = formControlPoint(f->hb, f->box, c);
        if (c.kind == FORM_TEXT && pressIn(f->hb, input, fieldRectOf(f->hb, p.x, p.y, c.width))) {
            f->focus = i;
            return true;
        }
        if (c.kind == FORM_NUMBER) {
            FieldRect r = numberRect(f, c);
            if (!pressIn(f->hb, input, r)) continue;
            f->focus = i;
            int* v = f->bindings[i].value;
            int before = *v;
            s.number_edit(r.x1, r.y1, r.x2, r.y2, c.width, c.minimum, c.maximum, v, 0);
            drawFormControl(f, i);
            if (*v != before && f->changed) f->changed(f, i, true);
            return true;
        }
    }
    return false;
}

// The choice groups, sliders and lists take the press; true when one did.
bool controlEvent(OptionForm* f) {
    const HostServices& s = f->hb->services;
    for (int i = 0; i < f->layout->count; i++) {
        const FormControl& c = f->layout->controls[i];
        FormPoint p = formControlPoint(f->hb, f->box, c);
        int* v = f->bindings[i].value;
        if (c.kind == FORM_RADIO || c.kind == FORM_CHECK) {
            int kind = c.kind == FORM_RADIO ? CHOICE_RADIO : CHOICE_CHECK;
            if (s.choice_group_event(p.x, p.y, CHOICE_EVENT_ALL, v, kind, c.width, c.lines, c.items)) {
                if (f->changed) f->changed(f, i, false);
                return true;
            }
        } else if (c.kind == FORM_SLIDER) {
            int position = *v - c.minimum;
            if (s.scroll_bar_event(p.x, p.y, sliderRight(f->box, c), c.maximum - c.minimum + 1, 1, &position, 0, nullptr)) {
                *v = c.minimum + position;
                if (f->changed) f->changed(f, i, false);
                return true;
            }
        } else if (c.kind == FORM_CHOICE && f->bindings[i].choice) {
            if (s.radio_event(f->bindings[i].choice) == RADIO_CHANGED) {
                drawFormControl(f, i);
                if (f->changed) f->changed(f, i, false);
                return true;
            }
        } else if (c.kind == FORM_LIST && f->bindings[i].list) {
            int before = f->bindings[i].list->cursor;
            if (s.list_event(f->bindings[i].list)) {
                bool hadFocus = f->focus == i;
                f->focus = i;
                if (!hadFocus) drawFormValues(f);
                if (f->changed && f->bindings[i].list->cursor != before) f->changed(f, i, false);
                if (f->changed && f->bindings[i].list->cursor == before) f->changed(f, i, true);
                return true;
            }
        }
    }
    return false;
}

// Up and Down in a list with the focus move its cursor.
bool listKey(OptionForm* f, int key) {
    if (f->focus < 0 || f->layout->controls[f->focus].kind != FORM_LIST || (key != KEY_UP && key != KEY_DOWN)) return false;
    ListControl* list = f->bindings[f->focus].list;
    int line = int(list->cursor) + (key == KEY_DOWN ? 1 : -1);
    if (line < 0 || line >= list->count) {
        f->hb->services.beep();
        return true;
    }
    list->cursor = uint16_t(line);
    if (line < list->top) list->top = uint16_t(line);
    int rows = f->layout->controls[f->focus].lines;
    if (line >= list->top + rows) list->top = uint16_t(line - rows + 1);
    drawFormControl(f, f->focus);
    if (f->changed) f->changed(f, f->focus, false);
    return true;
}

void moveFocus(OptionForm* f, int key) {
    int n = f->layout->count;
    int step = key == KEY_SHIFT_TAB ? n - 1 : 1;
    int from = f->focus < 0 ? (key == KEY_SHIFT_TAB ? 0 : n - 1) : f->focus;
    for (int k = 1; k <= n; k++) {
        int i = (from + k * step) % n;
        if (takesFocus(f->layout->controls[i].kind)) {
            int old = f->focus;
            f->focus = i;
            if (old >= 0) drawFormControl(f, old);
            drawFormControl(f, i);
            return;
        }
    }
}

}  // namespace

DialogBox formBoxOf(const HostBlock* hb, const FormLayout& layout) {
    CharMetrics m = charMetricsOf(hb);
    int top = TITLE_TOP + m.charHeight;
    int height = top + (layout.halves + 1) * m.lineHeight / 2 + buttonHeight(hb) + m.lineHeight / 2;
    DialogBox box = placeDialog(hb, layout.widthChars * m.charWidth, height);
    box.top = box.y1 + top;
    return box;
}

FormPoint formControlPoint(const HostBlock*, const DialogBox& box, const FormControl& c) {
    return {dialogX(box, c.column), halfY(box, c.half)};
}

FormPoint formItemPoint(const HostBlock* hb, const DialogBox& box, const FormControl& c, int item) {
    FormPoint p = formControlPoint(hb, box, c);
    return {p.x + box.charWidth + box.charWidth / 2, p.y + item * box.lineHeight + box.lineHeight / 2};
}

FormPoint formButtonPoint(const HostBlock* hb, const DialogBox& box, const FormLayout& layout, int button) {
    DialogButton b[MAX_BUTTONS];
    placeButtons(hb, box, layout, b);
    FieldRect r = buttonRectOf(hb, b[button].x, b[button].y, b[button].width);
    return {(r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2};
}

FormPoint formSliderArrowPoint(const HostBlock* hb, const DialogBox& box, const FormControl& c, bool up) {
    FormPoint p = formControlPoint(hb, box, c);
    int band = bandOf(hb);
    int x = up ? sliderRight(box, c) - band / 2 : p.x + band / 2;
    return {x, p.y + band / 2};
}

void drawFormControl(OptionForm* f, int i) {
    const HostServices& s = f->hb->services;
    const FormControl& c = f->layout->controls[i];
    const FormBinding& b = f->bindings[i];
    FormPoint p = formControlPoint(f->hb, f->box, c);
    switch (c.kind) {
    case FORM_RADIO: s.draw_choice_group(p.x, p.y, CHOICE_RADIO, *b.value, c.width, c.lines, c.items); break;
    case FORM_CHECK: s.draw_choice_group(p.x, p.y, CHOICE_CHECK, *b.value, c.width, c.lines, c.items); break;
    case FORM_NUMBER: {
        FieldRect r = numberRect(f, c);
        s.number_field(r.x1, r.y1, r.x2, r.y2, c.width, *b.value, 0);
        break;
    }
    case FORM_TEXT: s.text_field(p.x, p.y, c.width, b.text); break;
    case FORM_SLIDER:
        s.draw_scroll_bar(p.x, p.y, sliderRight(f->box, c), c.maximum - c.minimum + 1, 1, *b.value - c.minimum, 0);
        break;
    case FORM_LIST:
        if (b.list) s.list_draw(b.list, f->focus == i ? LIST_ACTIVE : LIST_INACTIVE);
        break;
    case FORM_CHOICE:
        if (b.choice) {
            const char* t = b.choice->value < b.choice->count ? b.choice->items[b.choice->value] : "";
            s.text_field(p.x, p.y, c.width, t);
            FieldRect r = fieldRectOf(f->hb, p.x, p.y, c.width);
            s.draw_choice_button(r.x2 + 1, r.y1);
        }
        break;
    default: break;
    }
}

void drawFormValues(OptionForm* f) {
    for (int i = 0; i < f->layout->count; i++) drawFormControl(f, i);
}

bool runOptionForm(HostBlock* hb, const FormLayout& layout, FormBinding* bindings, FormChanged changed,
                   void (*draw)(OptionForm* form), void* context) {
    FormHooks hooks{changed, draw, nullptr, nullptr};
    return runOptionFormWith(hb, layout, bindings, hooks, context);
}

bool runOptionFormWith(HostBlock* hb, const FormLayout& layout, FormBinding* bindings, const FormHooks& hooks,
                       void* context) {
    const HostServices& s = hb->services;
    FormChanged changed = hooks.changed;
    uint8_t saved = beginDialogs(hb);
    OptionForm f{hb, &layout, bindings, formBoxOf(hb, layout), -1, changed, context, false};
    int top = f.box.top;
    showDialog(hb, &f.box, FRAME_RAISED, layout.title, true);
    f.box.top = top;
    // A dialog with its own buttons reads keys of its own: no text field takes them at first.
    for (int i = 0; i < layout.count && f.focus < 0; i++)
        if (takesFocus(layout.controls[i].kind) && !(layout.buttons && layout.controls[i].kind == FORM_TEXT)) f.focus = i;
    for (int i = 0; i < layout.count; i++)
        if (layout.controls[i].kind == FORM_LIST || layout.controls[i].kind == FORM_CHOICE) placeList(&f, i);
    DialogButton buttons[MAX_BUTTONS];
    int buttonCount = buttonCountOf(layout);
    placeButtons(hb, f.box, layout, buttons);
    drawStatic(&f);
    drawFormValues(&f);
    if (hooks.draw) hooks.draw(&f);
    drawDialogButtons(hb, buttons, buttonCount);
    bool ok = false, edited = false;
    for (;;) {
        if (f.endNow) {
            ok = true;
            break;
        }
        if (f.focus >= 0 && layout.controls[f.focus].kind == FORM_TEXT) {
            const FormControl& c = layout.controls[f.focus];
            FormPoint p = formControlPoint(hb, f.box, c);
            int at = f.focus;
            bool typed = s.edit_line(p.x, p.y, c.width, c.maximum, 0, 0, bindings[at].text) != 0;
            edited = true;
            // The field is left by what ended the edit; the hook sees the text as typed.
            if (changed) changed(&f, at, typed);
            drawFormControl(&f, at);
        }
        DialogInput input = nextDialogInput(hb, edited);
        edited = false;
        if (input == INPUT_ENDED) break;
        if (input == INPUT_POINTER && pressOnField(&f, input)) continue;
        if (controlEvent(&f)) continue;
        int button = dialogButtonHit(hb, buttons, buttonCount);
        if (button >= 0 && layout.buttons) {
            FormButtonResult r = hooks.button ? hooks.button(&f, button) : FORM_END_OK;
            if (r == FORM_GO_ON) continue;
            ok = r == FORM_END_OK;
            break;
        }
        if (button >= 0) {
            ok = button == B_OK;
            break;
        }
        if (f.focus >= 0 && layout.controls[f.focus].kind == FORM_NUMBER && startsNumberEdit(peekDialogKey(hb))) {
            const FormControl& c = layout.controls[f.focus];
            FormPoint p = formControlPoint(hb, f.box, c);
            edited = true;
            bool moved = editNumberByKeys(hb, p.x, p.y, c.width, c.minimum, c.maximum, bindings[f.focus].value);
            drawFormControl(&f, f.focus);
            if (moved && changed) changed(&f, f.focus, true);
            continue;
        }
        if (input == INPUT_KEY) {
            int key = peekDialogKey(hb);
            if (key == KEY_TAB || key == KEY_SHIFT_TAB) {
                takeDialogKey(hb);
                moveFocus(&f, key);
                continue;
            }
            if (listKey(&f, key)) {
                takeDialogKey(hb);
                continue;
            }
        }
        if (hooks.input && hooks.input(&f, input)) continue;
        refuseInput(hb, f.box, input, REFUSE_EVERY_KEY);
    }
    s.normal_pointer();
    closeDialog(hb, f.box);
    endDialogs(hb, saved);
    return ok;
}

bool takeConfiguration(HostBlock* hb, const ConfigRecord& edited) {
    if (hb->services.memcmp(hb->config.bytes, edited.bytes, CONFIG_RECORD_SIZE) == 0) return false;
    hb->services.memcpy(hb->config.bytes, edited.bytes, CONFIG_RECORD_SIZE);
    hb->configChanged = 1;
    return true;
}
