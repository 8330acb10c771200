#include "graphset/graphset_frame.h"

bool beginGraphsetCall(HostBlock* hb, GraphsetCall* c) {
    *c = GraphsetCall{};
    c->hb = hb;
    WindowRecord* w = hb->frontWindow;
    if (!w || w->kind != WINDOW_GRAPH) return false;
    ObjectRecord* o = hb->services.find_object(w->name);
    if (!o) return false;
    c->window = w;
    c->object = o;
    c->view = static_cast<GraphView*>(w->data);
    for (int i = 0; i < GRAPH_LINES; i++) decodeGraphLine(o->info, i, &c->lines[i]);
    return true;
}

DialogBox openSettingsDialog(HostBlock* hb, int columns, int heights) {
    CharMetrics m = charMetricsOf(hb);
    int spacing = m.lineHeight - m.charHeight;
    DialogBox box = placeDialog(hb, columns * m.charWidth, heights * m.charHeight + (heights + 1) * spacing);
    showDialog(hb, &box, FRAME_RAISED, nullptr, true);
    return box;
}

int settingsButtonsY(const DialogBox& box) { return box.y2 - 8 - (box.rowHeight + 2) + 1; }

void placeSettingsButtons(const DialogBox& box, DialogButton* buttons, int count) {
    struct Place {
        int column, width;
        const char* text;
        uint8_t flags;
    };
    static const Place PLACES[SETTINGS_BUTTON_COUNT] = {
        {2, 8, "&Ok", BUTTON_DEFAULT | BUTTON_ENTER}, {12, 9, "&Cancel", BUTTON_ESC}, {23, 16, "&Use as default", 0}};
    int y = settingsButtonsY(box);
    for (int i = 0; i < count && i < SETTINGS_BUTTON_COUNT; i++)
        buttons[i] = dialogButton(box, PLACES[i].column, y, PLACES[i].width, PLACES[i].text, PLACES[i].flags);
}

int takeAltDigit(HostBlock* hb, int count) {
    int key = peekDialogKey(hb);
    for (int d = 1; d <= count; d++)
        if (key == altDigitKey(d)) {
            takeDialogKey(hb);
            return d;
        }
    return 0;
}

ObjectInfo readDefaultObject(const HostBlock* hb) {
    ObjectInfo info{};
    configDefaultObject(hb->config, &info);
    return info;
}

void writeDefaultObject(HostBlock* hb, const ObjectInfo& info) {
    setConfigDefaultObject(hb->config, info);
    hb->configChanged = 1;
}

void settingsApplied(GraphsetCall& c) {
    c.object->modified = 1;
    const WindowRect& r = c.window->rect;
    c.hb->services.repaint_area(r.left, r.top, r.right, r.bottom);
}

namespace {
const char* const CHECK_ITEM[1] = {""};
}

void drawCheckBox(HostBlock* hb, int x, int y, bool on) {
    hb->services.draw_choice_group(x, y, CHOICE_CHECK, on ? 1 : 0, 0, 1, CHECK_ITEM);
}

bool checkBoxEvent(HostBlock* hb, int x, int y, bool* on) {
    int value = *on ? 1 : 0;
    if (!hb->services.choice_group_event(x, y, CHOICE_EVENT_POINTER, &value, CHOICE_CHECK, 0, 1, CHECK_ITEM)) return false;
    *on = (value & 1) != 0;
    return true;
}
