#include "objects/editor_reset.h"

#include "module/view_codecs.h"

int resetEditorsOfSet(HostBlock* hb, const ObjectSet* set) {
    const HostServices& s = hb->services;
    char windowName[RECORD_NAME_SIZE + 2];
    s.strcpy(windowName, "<");
    s.strcat(windowName, set->name);
    s.strcat(windowName, ">");
    int count = 0;
    for (WindowRecord* w = hb->frontWindow; w; w = w->next) {
        if (w->kind != WINDOW_EDITOR || !w->data || s.strcmp(w->name, windowName) != 0) continue;
        // Back to the first row and column; the element links are bound again from the set
        // when the editor next serves the window, so none of them may point at an element
        // that the change removed.
        EditorView* view = static_cast<EditorView*>(w->data);
        view->topRow = 0;
        view->leftColumn = 0;
        view->savedDate = 0;
        view->cursorColumn = 0;
        view->cursorRow = 0;
        view->repaintElement = nullptr;
        view->leftElement = nullptr;
        view->cursorElement = nullptr;
        count++;
    }
    return count;
}
