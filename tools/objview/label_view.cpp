// The date-label view (/WDL): every date label of every object.
#include "messages.h"
#include "views.h"

void labelHeading(RunState& run) {
    outputText(run.out, HEAD_LABELS, sizeof HEAD_LABELS - 1);
    printFilterHeading(run);
    outputText(run.out, TABLE_LABELS, sizeof TABLE_LABELS - 1);
}

void labelEntry(RunState& run, ObjectEntry& file) {
    const ObjectFileHead& head = file.head;
    if (head.labelCount <= 0) return;
    run.filesWithLabels++;
    size_t record = labelRecordSize(head.header.labelTextSize);
    DateLabelEntry label;
    for (size_t off = 0, n = 0;
         decodeDateLabel(head.labelArea.data(), head.labelArea.size(), off, head.header.labelTextSize, &label) ==
         LABEL_RECORD;
         off += record, n++) {
        unsigned day = unsigned(dateDay(label.date)), month = unsigned(dateMonth(label.date)),
                 year = unsigned(dateYear(label.date));
        if (n == 0) {
            outputLine(run.out, CELL_LABEL_NAME, file.name);
            outputLine(run.out, CELL_LABEL_FIRST, day, month, year, label.text);
        } else {
            outputLine(run.out, CELL_LABEL_NEXT, day, month, year, label.text);
        }
    }
}

void labelFooter(RunState& run) {
    outputText(run.out, LINE_BLANK, sizeof LINE_BLANK - 1);
    outputLine(run.out, FOOT_LABELS, run.files, plural(run.files), kilobytes(run.bytes), run.filesWithLabels,
               run.filesWithLabels == 1 ? "" : "s");
}
