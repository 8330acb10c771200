#include "editor/binding.h"

#include <cstring>

namespace {

bool isSetWindowName(const char* name) { return name[0] == '<'; }

// The name of the set behind the window: "<NAME>" names a set, anything else an object.
void setNameOf(const char* windowName, char out[RECORD_NAME_SIZE]) {
    out[0] = 0;
    if (!isSetWindowName(windowName)) {
        size_t n = strnlen(windowName, RECORD_NAME_SIZE - 1);
        std::memcpy(out, windowName, n);
        out[n] = 0;
        return;
    }
    size_t n = std::strlen(windowName);
    size_t inner = n >= 2 ? n - 2 : 0;
    if (inner > RECORD_NAME_SIZE - 1) inner = RECORD_NAME_SIZE - 1;
    std::memcpy(out, windowName + 1, inner);
    out[inner] = 0;
}

}  // namespace

void rewalkColumns(const ObjectSet* set, EditorView* view) {
    int last = set ? int(set->elementCount) - 1 : -1;
    if (int(view->cursorColumn) > last) view->cursorColumn = 0;
    if (int(view->leftColumn) > last) view->leftColumn = 0;
    view->cursorElement = elementAt(set, view->cursorColumn);
    view->leftElement = elementAt(set, view->leftColumn);
}

ObjectSet* bindSet(HostBlock* hb, WindowRecord* window, EditorView* view) {
    const HostServices& s = hb->services;
    char name[RECORD_NAME_SIZE];
    setNameOf(window->name, name);
    if (!isSetWindowName(window->name) && !s.find_set(name)) {
        if (ObjectRecord* object = s.find_object(name)) {
            if (ObjectSet* own = s.create_set(name, 1)) {
                if (s.add_set_element(own, nullptr, name)) {
                    own->firstRowPos = object->firstPos;
                    own->rowCount = object->dayCount;
                } else {
                    s.delete_set(own);
                }
            }
        }
    }
    ObjectSet* set = s.find_set(name);
    if (set != view->set) {
        view->set = set;
        view->flags = uint16_t((view->flags & VIEW_KEPT_FLAGS) | DIRTY_ALL);
        view->repaintElement = nullptr;
        int d = int(view->cursorRow) - int(view->topRow);
        view->cursorRow = 0;
        view->topRow = 0;
        if (set && view->savedDate) {
            const PackedDate* at = s.calendar_position(view->savedDate);
            int32_t row = at ? int32_t(at - hb->calendar) - set->firstRowPos : -1;
            if (row >= 0 && row < int32_t(set->rowCount)) {
                view->cursorRow = uint16_t(row);
                view->topRow = uint16_t(row - d > 0 ? row - d : 0);
            }
        }
    }
    rewalkColumns(set, view);
    return set;
}

bool beginCall(HostBlock* hb, EditorCall* call) {
    WindowRecord* w = static_cast<WindowRecord*>(hb->currentRecord);
    if (!w || !w->data) return false;
    *call = EditorCall{};
    call->hb = hb;
    call->s = &hb->services;
    call->window = w;
    call->view = static_cast<EditorView*>(w->data);
    call->set = bindSet(hb, w, call->view);
    layOut(*call);
    return true;
}
