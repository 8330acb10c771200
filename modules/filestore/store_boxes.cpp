#include "filestore/store_boxes.h"

#include <cstdio>

#include "filestore/filestore_texts.h"

namespace {
const char* orEmpty(const char* s) { return s ? s : ""; }
}  // namespace

void shortenPath(HostBlock* hb, const char* path, char out[SHOWN_PATH_WIDTH + 1]) {
    hb->services.fit_text(orEmpty(path), FIT_PATH, SHOWN_PATH_WIDTH, out);
}

int showBox(HostBlock* hb, const char* title, const char* line1, const char* line2, const char* line3,
            const char* button0, const char* button1, const char* button2, const char* button3, int kind) {
    return hb->services.message_box(orEmpty(title), orEmpty(line1), orEmpty(line2), orEmpty(line3), orEmpty(button0),
                                    orEmpty(button1), orEmpty(button2), orEmpty(button3), kind);
}

bool loadFailureCancelsRest(HostBlock* hb, const char* line1, const char* line2, const char* path) {
    char shown[SHOWN_PATH_WIDTH + 1];
    shortenPath(hb, path, shown);
    hb->services.beep();
    int place = showBox(hb, TITLE_MESSAGE, line1, line2, shown, "", "", BUTTON_CANCEL_REST, BUTTON_SKIP,
                        BOX_FAILURE_CHOICE);
    return place == 2;
}

ReplaceAnswer askReplace(HostBlock* hb, const char* prefix, const char* name) {
    char line[64];
    std::snprintf(line, sizeof line, "%s%s%s", prefix, name, MSG_ALREADY_EXISTS);
    int place = showBox(hb, TITLE_MESSAGE, line, MSG_REPLACE, "", "", BUTTON_YES_PLAIN, BUTTON_YES_TO_ALL, BUTTON_SKIP,
                        BOX_QUESTION);
    return place == 1 ? REPLACE_YES : place == 2 ? REPLACE_ALL : REPLACE_SKIP;
}
