// The width view (/W): one line of facts per object.
#include "messages.h"
#include "objfile/object_type.h"
#include "views.h"

void widthHeading(RunState& run) {
    // The sizeof length leaves out the closing zero and is right only while these texts are
    // arrays, not pointers.
    outputText(run.out, HEAD_WIDTH, sizeof HEAD_WIDTH - 1);
    printFilterHeading(run);
    outputText(run.out, TABLE_WIDTH, sizeof TABLE_WIDTH - 1);
}

void widthEntry(RunState& run, ObjectEntry& file) {
    const ObjectInfo& info = file.head.info;
    outputLine(run.out, CELL_WIDTH_NAME, file.name, (unsigned long)file.head.fileLength);
    outputLine(run.out, CELL_WIDTH_DESCRIPTION, info.description);
    // An empty currency is replaced by TEXT_NONE here, whereas the filter heading shows TEXT_ALL
    // for an empty filter.
    outputLine(run.out, CELL_WIDTH_TYPE, objectTypeName(info.type), info.currency[0] ? info.currency : TEXT_NONE);
}

void widthFooter(RunState& run) {
    outputText(run.out, LINE_BLANK, sizeof LINE_BLANK - 1);
    printFilesFooter(run);
}
