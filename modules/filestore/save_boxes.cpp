#include "filestore/save_boxes.h"

#include <cstdio>

#include "filestore/filestore_texts.h"
#include "filestore/store_boxes.h"

int saveFailure(HostBlock* hb, const char* line, const char* path, int lastItem) {
    char shown[SHOWN_PATH_WIDTH + 1];
    shortenPath(hb, path, shown);
    hb->services.beep();
    const char* cancel = lastItem == 1 ? "" : BUTTON_CANCEL_REST;
    int place = showBox(hb, TITLE_MESSAGE, line, shown, "", "", "", cancel, BUTTON_OK, BOX_FAILURE_CHOICE);
    return lastItem != 1 && place == 2 ? 0 : 1;
}

OldFileChoice oldFileProblem(HostBlock* hb, const char* line1, const char* line2, const char* path, int lastItem) {
    char shown[SHOWN_PATH_WIDTH + 1];
    shortenPath(hb, path, shown);
    hb->services.beep();
    const char* l2 = line2 && line2[0] ? line2 : shown;
    const char* l3 = line2 && line2[0] ? shown : "";
    if (lastItem == 1) {
        int place = showBox(hb, TITLE_MESSAGE, line1, l2, l3, "", "", BUTTON_IGNORE, BUTTON_SKIP_REFUSE,
                            BOX_FAILURE_CHOICE);
        return place == 2 ? OLD_FILE_IGNORE : OLD_FILE_SKIP;
    }
    int place = showBox(hb, TITLE_MESSAGE, line1, l2, l3, "", BUTTON_IGNORE, BUTTON_CANCEL_REST, BUTTON_SKIP_REFUSE,
                        BOX_FAILURE_CHOICE);
    return place == 1 ? OLD_FILE_IGNORE : place == 2 ? OLD_FILE_CANCEL_REST : OLD_FILE_SKIP;
}

ChangedFileChoice askSaveOverChangedFile(HostBlock* hb, const char* name, int lastItem) {
    char line[sizeof MSG_CHANGED_ON_DISK + RECORD_NAME_SIZE];
    std::snprintf(line, sizeof line, MSG_CHANGED_ON_DISK, name);
    const char* cancel = lastItem == 1 ? "" : BUTTON_CANCEL_REST;
    int place = showBox(hb, TITLE_MESSAGE, line, MSG_SAVE_OVER_IT, "", "", cancel, BUTTON_NO, BUTTON_YES, BOX_QUESTION);
    return place == 3 ? CHANGED_SAVE_OVER : lastItem != 1 && place == 1 ? CHANGED_CANCEL_REST : CHANGED_LEAVE;
}
