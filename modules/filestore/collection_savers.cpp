#include "filestore/collection_savers.h"

#include <cstdio>
#include <vector>

#include "filestore/filestore_texts.h"
#include "filestore/object_saver.h"
#include "filestore/rebuilt_file.h"
#include "filestore/save_boxes.h"
#include "filestore/saving_box.h"
#include "objfile/portfolio_file.h"
#include "objfile/set_file.h"

namespace {

// The flag is cleared before the write and set again when it fails.
int writeCollection(HostBlock* hb, uint8_t* modified, const char* path, const std::vector<uint8_t>& bytes,
                    int lastItem) {
    *modified = 0;
    RebuildResult r = rebuildFile(hb, path, bytes.data(), bytes.size(), configCreateBackups(hb->config) != 0);
    if (r == REBUILD_OK) return 1;
    *modified = 1;
    return saveFailure(hb, r == REBUILD_CREATE_FAILED ? MSG_PROBLEM_OPENING : MSG_PROBLEM_WRITING, path, lastItem);
}

}  // namespace

int saveSet(HostBlock* hb, ObjectSet* set, int lastItem, bool withoutObjects, bool showSavingBox) {
    if (!set || set->singleObject) return 1;
    int result = 1;
    if (!withoutObjects) {
        int remaining = 0;
        for (SetElement* e = set->elements; e; e = e->next)
            if (e->object && e->object->modified) remaining++;
        for (SetElement* e = set->elements; e && result; e = e->next) {
            if (!e->object || !e->object->modified) continue;
            if (showSavingBox) showSaving(hb);
            result = saveObject(hb, e->object, remaining--);
        }
    }
    if (!set->modified) return result;
    if (showSavingBox) showSaving(hb);
    size_t count = 0;
    for (SetElement* e = set->elements; e; e = e->next) count++;
    std::vector<uint8_t> bytes(setFileSize(count), 0);
    encodeSetHeader(bytes.data());
    size_t at = SET_HEADER_SIZE;
    for (SetElement* e = set->elements; e; e = e->next, at += SET_RECORD_SIZE) {
        // An empty path would end the list early and lose the elements after it.
        char named[RECORD_NAME_SIZE + 4];
        std::snprintf(named, sizeof named, "%s.TQO", e->name);
        encodeSetRecord(e->path[0] ? e->path : named, bytes.data() + at);
    }
    bytes[at] = 0;  // the end byte
    int written = writeCollection(hb, &set->modified, set->path, bytes, lastItem);
    return result && written;
}

int savePortfolio(HostBlock* hb, Portfolio* portfolio, int lastItem) {
    if (!portfolio || !portfolio->modified) return 1;
    std::vector<uint8_t> bytes(PORTFOLIO_HEADER_SIZE);
    encodePortfolioHeader(bytes.data());
    for (const Transaction* t = portfolio->transactions; t; t = t->next) {
        const uint8_t* data = transactionBytes(t);
        bytes.insert(bytes.end(), data, data + TRANSACTION_SIZE);
    }
    return writeCollection(hb, &portfolio->modified, portfolio->path, bytes, lastItem);
}
