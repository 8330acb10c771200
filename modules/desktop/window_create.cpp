#include "desktop/window_create.h"

#include <cstdio>
#include <cstring>

#include "desktop/desktop_messages.h"
#include "module/view_codecs.h"
#include "desktop/window_placement.h"

namespace {

// Copies as much of src as the field holds (size - 1 characters) and ends it with a NUL.
void copyField(char* dst, size_t size, const char* src) {
    size_t n = src ? strnlen(src, size - 1) : 0;
    std::memcpy(dst, src ? src : "", n);
    dst[n] = '\0';
}

void reportNoMemory(HostBlock* hb) {
    HostServices& s = hb->services;
    s.beep();
    s.message_box(TITLE_ERROR, MSG_NO_MEMORY, "", "", "", "", "", BUTTON_OK, BOX_FAILURE_CHOICE);
}

void reportInvalidWindow(HostBlock* hb, const char* name) {
    char text[WINDOW_NAME_SIZE + sizeof MSG_INVALID_WINDOW + 4];
    std::snprintf(text, sizeof text, "%s\"%.10s\".", MSG_INVALID_WINDOW, name ? name : "");
    hb->services.message_box(TITLE_ERROR, text, "", "", "", "", "", BUTTON_OK, BOX_FAILURE_CHOICE);
}

bool isSetName(const char* name) { return name[0] == '<'; }

}  // namespace

void setWindowName(const char* setName, char out[WINDOW_NAME_SIZE]) {
    std::snprintf(out, WINDOW_NAME_SIZE, "<%.8s>", setName);
}

WindowRecord* findWindow(const HostBlock* hb, uint8_t kind, const char* name) {
    for (WindowRecord* w = hb->frontWindow; w; w = w->next)
        if (!(w->state & WINDOW_PLAIN_ICON) && w->kind == kind && std::strncmp(w->name, name, WINDOW_NAME_SIZE) == 0)
            return w;
    return nullptr;
}

WindowEntry servingEntry(HostBlock* hb, const WindowRecord* w) {
    if (w->state & WINDOW_PLAIN_ICON) return hb->iconEntry;
    WindowEntry* e = windowEntryOfKind(hb, w->kind);
    return e ? *e : WindowEntry{nullptr, nullptr};
}

WindowRecord* createWindow(HostBlock* hb, uint8_t kind, const char* name, bool minimised) {
    const WindowKindEntry* k = findWindowKind(kind);
    const ViewCodec* codec = findViewCodec(kind);
    if (!k || !codec) {
        reportInvalidWindow(hb, name);
        return nullptr;
    }
    HostServices& s = hb->services;
    WindowRecord* w = s.new_window();
    if (!w) {
        reportNoMemory(hb);
        return nullptr;
    }
    w->data = s.alloc_far(uint32_t(codec->memorySize), 1);
    if (!w->data) {
        s.free_far(w, 0);
        reportNoMemory(hb);
        return nullptr;
    }
    codec->initialise(w->data);

    w->kind = kind;
    w->toolbox = 1;
    w->frameStyle = k->frameStyle;
    copyField(w->name, WINDOW_NAME_SIZE, k->fixedName ? k->fixedName : name);
    char caption[WINDOW_CAPTION_SIZE * 2];
    std::snprintf(caption, sizeof caption, "%s%s", k->captionPrefix, k->captionTakesName ? w->name : "");
    copyField(w->caption, WINDOW_CAPTION_SIZE, caption);
    MinimumSize m = minimumSize(hb, kind);
    w->minHeight = m.height;
    w->minWidth = m.width;
    w->normalRect = normalPlacement(hb, kind);
    w->iconRect = nextIconPlace(hb);
    w->module = servingEntry(hb, w);
    if (minimised) {
        w->rect = w->iconRect;
        w->state = WINDOW_MINIMISED;
    } else {
        w->rect = w->normalRect;
        w->state = WINDOW_ACTIVE;
    }
    // The list's front is the active window; an icon opened beside it goes in behind it.
    WindowRecord* active = minimised ? activeWindow(hb) : nullptr;
    s.insert_window(w);
    if (active) s.raise_window(active);
    return w;
}

WindowRecord* openWindow(HostBlock* hb, uint8_t kind, const char* name, bool minimised) {
    HostServices& s = hb->services;
    const WindowKindEntry* k = findWindowKind(kind);
    const char* windowName = k && k->fixedName ? k->fixedName : name;
    if (WindowRecord* w = findWindow(hb, kind, windowName)) {
        if (minimised)
            s.minimise_window(w);
        else if (w->state & WINDOW_MINIMISED)
            s.restore_window(w);
        else
            s.raise_window(w);
        return w;
    }
    if (kind == WINDOW_EDITOR && !isSetName(windowName) && !s.find_object(windowName) && !s.find_set(windowName)) {
        s.message_box(TITLE_MESSAGE, MSG_OBJECT_NOT_IN_MEMORY, "", "", "", "", "", BUTTON_OK, BOX_MESSAGE);
        return nullptr;
    }
    return createWindow(hb, kind, windowName, minimised);
}

WindowRecord* createTrashcan(HostBlock* hb) {
    HostServices& s = hb->services;
    WindowRecord* w = s.new_window();
    if (!w) return nullptr;
    w->state = WINDOW_MINIMISED | WINDOW_PLAIN_ICON;
    w->toolbox = 1;
    copyField(w->name, WINDOW_NAME_SIZE, TRASHCAN_NAME);
    copyField(w->caption, WINDOW_CAPTION_SIZE, TRASHCAN_NAME);
    w->iconRect = iconCellAt(hb, hb->iconColumnSpacing, hb->menuBarHeight + hb->iconRowSpacing);
    w->rect = w->iconRect;
    w->normalRect = w->iconRect;
    w->module = hb->iconEntry;
    s.insert_window(w);
    return w;
}
