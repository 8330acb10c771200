#include "objects/new_records.h"

#include "module/path_helpers.h"
#include "module/service_args.h"
#include "objects/objects_messages.h"
#include "objects/record_paths.h"

NewResult checkNewName(HostBlock* hb, NewKind kind, const char* name) {
    const HostServices& s = hb->services;
    if (!name[0]) return NEW_EMPTY_NAME;
    if (!isValidRecordName(name)) return NEW_BAD_NAME;
    if (kind == NEW_OBJECT && s.find_object(name)) return NEW_EXISTS;
    if (kind == NEW_SET && s.find_set(name)) return NEW_EXISTS;
    return NEW_DONE;
}

NewResult createObjectRecord(HostBlock* hb, const char* name, ObjectRecord** out) {
    const HostServices& s = hb->services;
    *out = nullptr;
    NewResult check = checkNewName(hb, NEW_OBJECT, name);
    if (check != NEW_DONE) return check;
    char directory[CONFIG_PATH_SIZE];
    copyConfigObjectsDirectory(hb->config, directory);
    char path[RECORD_PATH_SIZE];
    if (!recordPath(path, directory, name, ".TQO")) return NEW_PATH_TOO_LONG;
    ObjectRecord* object = s.create_object(name);
    if (!object) return NEW_NO_MEMORY;
    configDefaultObject(hb->config, &object->info);
    s.strcpy(object->path, path);
    *out = object;
    return NEW_DONE;
}

NewResult giveObjectPeriod(HostBlock* hb, ObjectRecord* object, NewPeriod period) {
    const HostServices& s = hb->services;
    uint16_t length = fitPeriodLength(period.firstPos, period.length, hb->calendarLength);
    Price* prices = static_cast<Price*>(s.alloc_far(uint32_t(length) * sizeof(Price), 1));
    if (!prices) {
        s.delete_object(object);
        return NEW_NO_MEMORY;
    }
    for (uint16_t i = 0; i < length; i++) prices[i] = PRICE_EMPTY;
    object->prices = prices;
    object->dayCount = length;
    object->firstPos = period.firstPos;
    object->endPos = period.firstPos + length;
    object->info.graphFirstDate = hb->calendar[period.firstPos];
    object->info.graphLength = length;
    object->modified = 1;
    return NEW_DONE;
}

NewResult createSetRecord(HostBlock* hb, const char* name, ObjectSet** out) {
    const HostServices& s = hb->services;
    *out = nullptr;
    NewResult check = checkNewName(hb, NEW_SET, name);
    if (check != NEW_DONE) return check;
    char directory[CONFIG_PATH_SIZE];
    copyConfigSetsDirectory(hb->config, directory);
    char path[RECORD_PATH_SIZE];
    if (!recordPath(path, directory, name, ".TQS")) return NEW_PATH_TOO_LONG;
    ObjectSet* set = s.create_set(name, 0);
    if (!set) return NEW_NO_MEMORY;
    set->modified = 0;
    set->rowCount = hb->calendarLength;
    set->firstRowPos = 0;
    s.strcpy(set->path, path);
    *out = set;
    return NEW_DONE;
}

NewResult createPortfolioRecord(HostBlock* hb, const char* name, Portfolio** out) {
    const HostServices& s = hb->services;
    *out = nullptr;
    NewResult check = checkNewName(hb, NEW_PORTFOLIO, name);
    if (check != NEW_DONE) return check;
    char directory[CONFIG_PATH_SIZE];
    copyConfigSetsDirectory(hb->config, directory);
    char path[RECORD_PATH_SIZE];
    if (!recordPath(path, directory, name, ".TQP")) return NEW_PATH_TOO_LONG;
    Portfolio* portfolio = s.create_portfolio();
    if (!portfolio) return NEW_NO_MEMORY;
    portfolio->modified = 0;
    s.strcpy(portfolio->name, name);
    s.strcpy(portfolio->path, path);
    *out = portfolio;
    return NEW_DONE;
}

void reportNewResult(HostBlock* hb, NewKind kind, NewResult result) {
    const HostServices& s = hb->services;
    const char* title = TITLE_ERROR;
    const char* line1 = nullptr;
    const char* line2 = "";
    switch (result) {
    case NEW_DONE:
    case NEW_EMPTY_NAME: return;
    case NEW_BAD_NAME: line1 = MSG_BAD_NAME_1, line2 = MSG_BAD_NAME_2; break;
    case NEW_PATH_TOO_LONG: line1 = MSG_PATH_TOO_LONG_1, line2 = MSG_PATH_TOO_LONG_2; break;
    case NEW_EXISTS: line1 = kind == NEW_SET ? MSG_SET_EXISTS : MSG_OBJECT_EXISTS; break;
    case NEW_NO_MEMORY:
        title = TITLE_MESSAGE;
        line1 = kind == NEW_OBJECT ? MSG_NO_MEMORY_OBJECT : kind == NEW_SET ? MSG_NO_MEMORY_SET : MSG_NO_MEMORY_PORTFOLIO;
        break;
    }
    s.beep();
    s.message_box(title, line1, line2, "", "", "", "", BUTTON_OK_SOLE, BOX_MESSAGE);
}
