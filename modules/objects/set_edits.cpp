#include "objects/set_edits.h"

#include "module/path_helpers.h"
#include "objects/editor_reset.h"
#include "objects/record_paths.h"

namespace {

// Cleans a typed name into `out` (RECORD_PATH_SIZE bytes, so that a long name is seen whole).
void cleanName(HostBlock* hb, const char* typed, char* out) {
    size_t n = 0;
    for (; typed[n] && n < RECORD_PATH_SIZE - 1; n++) out[n] = typed[n];
    out[n] = 0;
    cleanTypedText(hb, out);
}

// Moves the element before the first other element whose name sorts after its own.
void placeInOrder(HostBlock* hb, ObjectSet* set, SetElement* element) {
    const HostServices& s = hb->services;
    SetElement* before = set->elements;
    while (before && (before == element || s.strcmp(before->name, element->name) <= 0)) before = before->next;
    s.move_set_element(set, element, before);
}

}  // namespace

bool isListedSet(HostBlock* hb, const void* record) {
    if (!record) return false;
    for (ObjectSet* set = hb->setList; set; set = set->next)
        if (set == record) return !set->singleObject;
    return false;
}

ObjectSet* startingSet(HostBlock* hb, const void* currentRecord) {
    if (isListedSet(hb, currentRecord)) return static_cast<ObjectSet*>(const_cast<void*>(currentRecord));
    ObjectSet* last = nullptr;
    for (ObjectSet* set = hb->setList; set; set = set->next)
        if (!set->singleObject) last = set;
    return last;
}

ObjectSet* firstListedSet(HostBlock* hb) {
    for (ObjectSet* set = hb->setList; set; set = set->next)
        if (!set->singleObject) return set;
    return nullptr;
}

void noteSetChanged(HostBlock* hb, ObjectSet* set) {
    set->modified = 1;
    resetEditorsOfSet(hb, set);
}

SetEditResult insertElement(HostBlock* hb, ObjectSet* set, const char* typedName) {
    const HostServices& s = hb->services;
    char name[RECORD_PATH_SIZE];
    cleanName(hb, typedName, name);
    if (!name[0]) return SET_EDIT_NOTHING;
    if (!isValidRecordName(name)) return SET_EDIT_BAD_NAME;
    if (s.find_set_element(set, name)) return SET_EDIT_EXISTS;
    char path[RECORD_PATH_SIZE];
    if (!storedElementPath(hb, name, path)) return SET_EDIT_PATH_TOO_LONG;
    SetElement* element = s.add_set_element(set, nullptr, name);
    if (!element) return SET_EDIT_NO_MEMORY;
    s.strcpy(element->path, path);
    element->object = s.find_object(name);
    noteSetChanged(hb, set);
    return SET_EDIT_DONE;
}

SetEditResult deleteElement(HostBlock* hb, ObjectSet* set, const char* typedName) {
    const HostServices& s = hb->services;
    char name[RECORD_PATH_SIZE];
    cleanName(hb, typedName, name);
    if (!name[0]) return SET_EDIT_NOTHING;
    SetElement* element = s.find_set_element(set, name);
    if (!element) return SET_EDIT_NOT_FOUND;
    s.delete_set_element(set, element);
    noteSetChanged(hb, set);
    return SET_EDIT_DONE;
}

SetEditResult renameElement(HostBlock* hb, ObjectSet* set, SetElement* element, const char* typedName) {
    const HostServices& s = hb->services;
    char name[RECORD_PATH_SIZE];
    cleanName(hb, typedName, name);
    if (!name[0] || s.strcmp(name, element->name) == 0) return SET_EDIT_NOTHING;
    if (!isValidRecordName(name)) return SET_EDIT_BAD_NAME;
    SetElement* other = s.find_set_element(set, name);
    if (other && other != element) return SET_EDIT_EXISTS;
    char path[RECORD_PATH_SIZE];
    if (!storedElementPath(hb, name, path)) return SET_EDIT_PATH_TOO_LONG;
    s.strcpy(element->name, name);
    s.strcpy(element->path, path);
    element->object = s.find_object(name);
    noteSetChanged(hb, set);
    return SET_EDIT_DONE;
}

SetEditResult setElementPath(HostBlock* hb, ObjectSet* set, SetElement* element, const char* typedPath) {
    const HostServices& s = hb->services;
    char typed[2 * RECORD_PATH_SIZE];
    size_t n = 0;
    for (; typedPath[n] && n < sizeof typed - 1; n++) typed[n] = typedPath[n];
    typed[n] = 0;
    cleanTypedText(hb, typed);
    if (!typed[0]) return SET_EDIT_NOTHING;
    char directory[2 * RECORD_PATH_SIZE];
    directoryOfPath(typed, directory, sizeof directory);
    char path[RECORD_PATH_SIZE];
    if (!recordPath(path, directory, element->name, ".TQO")) return SET_EDIT_PATH_TOO_LONG;
    if (s.strcmp(path, element->path) == 0) return SET_EDIT_NOTHING;
    s.strcpy(element->path, path);
    noteSetChanged(hb, set);
    return SET_EDIT_DONE;
}

SetEditResult quickSet(HostBlock* hb, ObjectSet* set, int* added) {
    const HostServices& s = hb->services;
    SetEditResult result = SET_EDIT_DONE;
    int count = 0;
    for (ObjectRecord* object = hb->objectList; object; object = object->next) {
        if (s.find_set_element(set, object->name)) continue;
        char path[RECORD_PATH_SIZE];
        if (!storedElementPath(hb, object->name, path)) {
            result = SET_EDIT_PATH_TOO_LONG;
            continue;
        }
        SetElement* element = s.add_set_element(set, nullptr, object->name);
        if (!element) {
            result = SET_EDIT_NO_MEMORY;
            break;
        }
        s.strcpy(element->path, path);
        element->object = object;
        placeInOrder(hb, set, element);
        count++;
    }
    if (added) *added = count;
    if (count > 0) noteSetChanged(hb, set);
    return count == 0 && result == SET_EDIT_DONE ? SET_EDIT_NOTHING : result;
}
