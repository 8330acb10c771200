#include "filestore/save_commands.h"

#include <cstdio>
#include <cstring>

#include "filestore/collection_savers.h"
#include "filestore/filestore_texts.h"
#include "filestore/object_saver.h"
#include "filestore/saving_box.h"
#include "filestore/store_boxes.h"
#include "module/command_codes.h"

namespace {

// The one object of a single-object set: its element's object, or the object of its name.
ObjectRecord* objectOfSet(HostBlock* hb, ObjectSet* set) {
    if (set->elements && set->elements->object) return set->elements->object;
    return hb->services.find_object(set->elements ? set->elements->name : set->name);
}

// The set behind an editor window: a window named "<NAME>" shows the set NAME, any other
// name the single-object set of that object.
ObjectSet* setOfEditorWindow(HostBlock* hb, const WindowRecord* w) {
    char name[WINDOW_NAME_SIZE + 1];
    size_t n = strnlen(w->name, WINDOW_NAME_SIZE);
    if (n >= 2 && w->name[0] == '<' && w->name[n - 1] == '>') {
        std::memcpy(name, w->name + 1, n - 2);
        name[n - 2] = 0;
    } else {
        std::memcpy(name, w->name, n);
        name[n] = 0;
    }
    return hb->services.find_set(name);
}

enum ExitAnswer { EXIT_SAVE_NONE, EXIT_SAVE_ALL, EXIT_NO, EXIT_YES };

ExitAnswer askNotSaved(HostBlock* hb, const char* prefix, const char* name) {
    char line[64];
    std::snprintf(line, sizeof line, "%s%s%s", prefix, name, MSG_NOT_SAVED);
    int place = showBox(hb, TITLE_MESSAGE, line, MSG_SAVE_QUESTION, "", BUTTON_SAVE_NONE, BUTTON_SAVE_ALL, BUTTON_NO,
                        BUTTON_YES, BOX_QUESTION);
    return place == 0 ? EXIT_SAVE_NONE : place == 1 ? EXIT_SAVE_ALL : place == 2 ? EXIT_NO : EXIT_YES;
}

// One step of the exit questions over a list; false when the user chose " Save n&one".
template <typename Record, typename IsChanged, typename Save>
bool askAndSave(HostBlock* hb, Record* first, const char* prefix, IsChanged isChanged, Save save) {
    bool all = false;
    for (Record* r = first; r; r = r->next) {
        if (!isChanged(r)) continue;
        if (!all) {
            ExitAnswer a = askNotSaved(hb, prefix, r->name);
            if (a == EXIT_SAVE_NONE) return false;
            if (a == EXIT_NO) continue;
            if (a == EXIT_SAVE_ALL) all = true;
        }
        save(r);
    }
    return true;
}

}  // namespace

void commandSave(HostBlock* hb) {
    const HostServices& s = hb->services;
    WindowRecord* w = static_cast<WindowRecord*>(hb->currentRecord);
    if (w) {
        switch (w->kind) {
        case WINDOW_EDITOR:
            if (ObjectSet* set = setOfEditorWindow(hb, w)) {
                if (set->singleObject) saveObject(hb, objectOfSet(hb, set), 1);
                else saveSet(hb, set, 1, false, true);
            } else if (ObjectRecord* o = s.find_object(w->name)) {
                saveObject(hb, o, 1);
            }
            break;
        case WINDOW_GRAPH: saveObject(hb, s.find_object(w->name), 1); break;
        case WINDOW_PORTFOLIO: savePortfolio(hb, s.find_portfolio(w->name), 1); break;
        default: break;
        }
    }
    removeSaving(hb);
    hb->commandCode = CMD_NONE;
}

void commandSaveAll(HostBlock* hb) {
    if (hb->objectList || hb->setList) {
        showSaving(hb);
        ObjectRecord* lastChanged = nullptr;
        for (ObjectRecord* o = hb->objectList; o; o = o->next)
            if (o->modified) lastChanged = o;
        bool goOn = true;
        for (ObjectRecord* o = hb->objectList; o && goOn; o = o->next)
            if (o->modified) goOn = saveObject(hb, o, o == lastChanged ? 1 : 2) != 0;
        ObjectSet* lastSet = nullptr;
        for (ObjectSet* set = hb->setList; set; set = set->next)
            if (set->modified && !set->singleObject) lastSet = set;
        goOn = true;
        for (ObjectSet* set = hb->setList; set && goOn; set = set->next)
            if (set->modified && !set->singleObject) goOn = saveSet(hb, set, set == lastSet ? 1 : 2, true, false) != 0;
        removeSaving(hb);
    }
    hb->commandCode = CMD_NONE;
}

void commandExit(HostBlock* hb) {
    const HostServices& s = hb->services;
    bool goOn = askAndSave(
        hb, hb->objectList, MSG_OBJECT_PREFIX, [](ObjectRecord* o) { return o->modified != 0; },
        [hb](ObjectRecord* o) { saveObject(hb, o, 1); });
    if (goOn)
        goOn = askAndSave(
            hb, hb->setList, MSG_SET_PREFIX, [](ObjectSet* set) { return set->modified && !set->singleObject; },
            [hb](ObjectSet* set) { saveSet(hb, set, 1, true, false); });
    if (goOn)
        askAndSave(
            hb, hb->portfolioList, MSG_PORTFOLIO_PREFIX, [](Portfolio* p) { return p->modified != 0; },
            [hb](Portfolio* p) { savePortfolio(hb, p, 1); });
    if (hb->configChanged) {
        int place = showBox(hb, TITLE_MESSAGE, MSG_OPTIONS_CHANGED, MSG_SAVE_QUESTION, "", "", "", BUTTON_NO, BUTTON_YES,
                            BOX_QUESTION);
        if (place == 3) s.save_configuration();
    }
    if (hb->runTempFile[0]) s.unlink(hb->runTempFile);
    hb->commandCode = CMD_NONE;
}
