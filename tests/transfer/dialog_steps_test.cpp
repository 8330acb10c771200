// The steps of the two dialogs without their drawing: start directories, lists with their
// drive entries, typed paths and names, formats, Ok by the focus.
#include <gtest/gtest.h>

#include "codec_helpers.h"
#include "module/config_record.h"
#include "transfer/export_dialog.h"
#include "transfer/import_dialog.h"
#include "transfer_host.h"

namespace {

std::vector<std::string> texts(const EntryList& l) {
    std::vector<std::string> out;
    for (size_t i = 0; i < l.entries.size(); i += l.control.entrySize)
        out.emplace_back(reinterpret_cast<const char*>(&l.entries[i + 1]));
    return out;
}

int indexOf(const EntryList& l, const std::string& text) {
    auto t = texts(l);
    for (size_t i = 0; i < t.size(); i++)
        if (t[i] == text) return int(i);
    return -1;
}

class DialogSteps : public TransferHostTest {
protected:
    void SetUp() override {
        TransferHostTest::SetUp();
        writeFile("IMPORT/BBB.TXT", "1/3/95,1\r\n");
        writeFile("IMPORT/AAA.TXT", "1/3/95,1\r\n");
        writeFile("IMPORT/CCC.PRO", "");
        writeFile("IMPORT/DDD.K07", "");
    }
};

TEST_F(DialogSteps, ImportStartsInTheImportDirectoryWithItsListsSorted) {
    ImportDialog d{};
    importDialogStart(hb, &d);
    EXPECT_STREQ(d.directory, "C:\\IMPORT");
    EXPECT_STREQ(d.filename, "*.TXT");
    EXPECT_EQ(texts(d.files), (std::vector<std::string>{"AAA.TXT", "BBB.TXT"}));
    // Subdirectories with ".." but not ".", and a drive entry per mapped drive.
    EXPECT_EQ(texts(d.directories), (std::vector<std::string>{"[-C-]", "[-D-]", "[..]", "[OLD]"}));
}

TEST_F(DialogSteps, AnImportDirectoryThatDoesNotExistGivesTheProgramDirectoryQuietly) {
    setConfigImportDirectory(hb->config, "C:\\NOWHERE");
    ImportDialog d{};
    importDialogStart(hb, &d);
    EXPECT_STREQ(d.directory, "C:\\TQ");
    EXPECT_TRUE(log.boxes.empty());
}

TEST_F(DialogSteps, AFormatSetsItsMaskAndTheFileList) {
    ImportDialog d{};
    importDialogStart(hb, &d);
    EXPECT_EQ(importDialogSetFormat(&d, FORMAT_CHARTPRO), STEP_GO_ON);
    EXPECT_STREQ(d.filename, "*.PRO");
    EXPECT_EQ(texts(d.files), std::vector<std::string>{"CCC.PRO"});
    importDialogSetFormat(&d, FORMAT_BEURS);
    EXPECT_STREQ(d.filename, "*.K??");
    EXPECT_EQ(texts(d.files), std::vector<std::string>{"DDD.K07"});
}

struct TypedName {
    TransferFormat format;
    const char* typed;
    const char* file;
};

TEST_F(DialogSteps, ASingleTypedNameBecomesTheOnlyMarkedFile) {
    for (TypedName c : {TypedName{FORMAT_CHARTPRO, "ccc", "CCC.PRO"}, TypedName{FORMAT_COMMA_TEXT, "NEW", "NEW.TXT"},
                        TypedName{FORMAT_BEURS, "DDD", "DDD.K07"}, TypedName{FORMAT_CHARTPRO, "AAA.TXT", "AAA.TXT"},
                        TypedName{FORMAT_COMMA_TEXT, "C:\\IMPORT\\OLD\\X", "X.TXT"}}) {
        ImportDialog d{};
        importDialogStart(hb, &d);
        importDialogSetFormat(&d, c.format);
        std::snprintf(d.filename, sizeof d.filename, "%s", c.typed);
        importDialogFilenameEdited(&d);
        ASSERT_EQ(importDialogOk(&d), STEP_RUN) << c.typed;
        ImportChoice choice = importDialogChoice(d);
        EXPECT_EQ(choice.files, std::vector<std::string>{c.file}) << c.typed;
        EXPECT_EQ(choice.format, c.format);
    }
}

TEST_F(DialogSteps, AnInvalidPathIsReportedAndTheProgramDirectoryTaken) {
    ImportDialog d{};
    importDialogStart(hb, &d);
    importDialogSetFormat(&d, FORMAT_CHARTPRO);
    EXPECT_EQ(importDialogApply(&d, "C:\\NOWHERE\\*.PRO"), STEP_INVALID_PATH);
    ASSERT_EQ(log.boxes.size(), 1u);
    EXPECT_EQ(log.boxes[0].title, "Error");
    EXPECT_EQ(log.boxes[0].lines[0], "Invalid path:");
    EXPECT_EQ(log.boxes[0].lines[1], "C:\\NOWHERE\\*.PRO");
    EXPECT_EQ(log.boxes[0].buttons[3], "|&Ok");
    EXPECT_EQ(log.beeps, 1);
    EXPECT_STREQ(d.directory, "C:\\TQ");
    EXPECT_STREQ(d.filename, "*.PRO");
    EXPECT_EQ(importDialogApply(&d, "Q:\\*.TXT"), STEP_INVALID_PATH);  // an unmapped drive
}

TEST_F(DialogSteps, AnEmptiedFieldTakesItsTextBackAndOkFollowsTheFocus) {
    ImportDialog d{};
    importDialogStart(hb, &d);
    d.filename[0] = 0;
    importDialogFilenameEdited(&d);
    EXPECT_STREQ(d.filename, "*.TXT");
    EXPECT_FALSE(d.filenameChanged);
    d.focus = FOCUS_FILES;
    EXPECT_EQ(importDialogOk(&d), STEP_GO_ON);  // nothing marked
    importDialogSelectAll(&d);
    EXPECT_EQ(importDialogOk(&d), STEP_RUN);
    EXPECT_EQ(importDialogChoice(d).files, (std::vector<std::string>{"AAA.TXT", "BBB.TXT"}));
    // The directories list with the focus: Ok enters the entry at its cursor.
    d.focus = FOCUS_DIRECTORIES;
    d.directories.control.cursor = uint16_t(indexOf(d.directories, "[OLD]"));
    EXPECT_EQ(importDialogOk(&d), STEP_GO_ON);
    EXPECT_STREQ(d.directory, "C:\\IMPORT\\OLD");
    EXPECT_TRUE(texts(d.files).empty());
    d.directories.control.cursor = uint16_t(indexOf(d.directories, "[-D-]"));
    importDialogOk(&d);
    EXPECT_STREQ(d.directory, "D:\\");
}

TEST_F(DialogSteps, ExportStartsInTheExportDirectoryWithTheObjectsSorted) {
    addObject("ZED", 0, 0, {1}, posOf(1995, 1, 3));
    addObject("ALPHA", 0, 0, {1}, posOf(1995, 1, 3));
    ExportDialog d{};
    exportDialogStart(hb, &d);
    EXPECT_STREQ(d.directory, "C:\\EXPORT");  // the setting's "\" removed
    EXPECT_STREQ(d.extension, "TXT");
    EXPECT_EQ(texts(d.objects), (std::vector<std::string>{"ALPHA", "ZED"}));
    exportDialogSetFormat(&d, EXPORT_RADIO_CHARTPRO);
    EXPECT_STREQ(d.extension, "PRO");
    char tried[100];
    EXPECT_EQ(exportDialogOk(&d, tried, sizeof tried), STEP_GO_ON);  // nothing marked
    exportDialogSelectAll(&d);
    EXPECT_EQ(exportDialogOk(&d, tried, sizeof tried), STEP_RUN);
    ExportChoice c = exportDialogChoice(d);
    EXPECT_EQ(c.names, (std::vector<std::string>{"ALPHA", "ZED"}));
    EXPECT_EQ(c.format, FORMAT_CHARTPRO);
    // Entering "[..]" from the directories list.
    d.directoriesLastUsed = true;
    d.directories.control.cursor = uint16_t(indexOf(d.directories, "[..]"));
    EXPECT_EQ(exportDialogOk(&d, tried, sizeof tried), STEP_GO_ON);
    EXPECT_STREQ(d.directory, "C:\\");
    EXPECT_GE(indexOf(d.directories, "[EXPORT]"), 0);
    EXPECT_LT(indexOf(d.directories, "[..]"), 0);
}

TEST_F(DialogSteps, AnExportDirectoryThatDoesNotExistGivesTheProgramDirectory) {
    setConfigExportDirectory(hb->config, "C:\\GONE\\");
    ExportDialog d{};
    exportDialogStart(hb, &d);
    EXPECT_STREQ(d.directory, "C:\\TQ");
}

TEST(ExportExtension, OnlyWhatCanBePartOfAFileName) {
    for (const char* good : {"TXT", "PRO", "", "A1", "CSV"}) EXPECT_TRUE(isValidExtension(good)) << good;
    for (const char* bad : {"TOOL", "*", "A?", "..", "A\\B", "A/", "A:", " X"}) EXPECT_FALSE(isValidExtension(bad)) << bad;
}

}  // namespace
