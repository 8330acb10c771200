#include <gtest/gtest.h>

#include <string>

#include "module/path_helpers.h"

TEST(PathHelpers, JoinPath) {
    struct Case {
        const char* dir;
        const char* name;
        const char* ext;
        const char* result;
    };
    const Case cases[] = {
        {"C:", "X", ".TQO", "C:X.TQO"},
        {"C:\\DATA", "X", ".TQO", "C:\\DATA\\X.TQO"},
        {"", "X", ".TQO", "X.TQO"},
        {"C:\\", "X", ".TQO", "C:\\X.TQO"},
        {"C:\\DATA\\", "ABC", "", "C:\\DATA\\ABC"},
        {"DATA", "ABC", ".TQS", "DATA\\ABC.TQS"},
    };
    for (const Case& c : cases) {
        char out[80];
        EXPECT_STREQ(joinPath(out, sizeof out, c.dir, c.name, c.ext), c.result) << c.dir << " " << c.name;
    }
}

TEST(PathHelpers, JoinPathCutsToTheBuffer) {
    char out[10];
    joinPath(out, sizeof out, "C:\\LONGDIR", "NAME", ".TQO");
    EXPECT_STREQ(out, "C:\\LONGDI");
    char small[4];
    joinPath(small, sizeof small, "C:", "X", ".TQO");
    EXPECT_STREQ(small, "C:X");
}

TEST(PathHelpers, FileAndBaseNames) {
    struct Case {
        const char* path;
        const char* fileName;
        const char* baseName;
    };
    const Case cases[] = {
        {"C:\\DATA\\ABC.TQO", "ABC.TQO", "ABC"},
        {"A:ABC", "ABC", "ABC"},
        {"ABC.TQO", "ABC.TQO", "ABC"},
        {"C:\\DATA\\", "", ""},
        {"C:\\A.B\\NAME", "NAME", "NAME"},
        {"C:\\DATA\\X.Y.Z", "X.Y.Z", "X"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        char out[80];
        EXPECT_STREQ(fileNameOfPath(c.path, out, sizeof out), c.fileName) << c.path;
        EXPECT_STREQ(baseNameOfPath(c.path, out, sizeof out), c.baseName) << c.path;
    }
}

TEST(PathHelpers, DirectoryOfPath) {
    struct Case {
        const char* path;
        const char* directory;
    };
    const Case cases[] = {
        {"C:\\", "C:\\"},
        {"C:\\DATA\\ABC.TQO", "C:\\DATA"},
        {"C:\\DATA\\", "C:\\DATA"},
        {"C:\\DATA", "C:\\DATA"},
        {"C:\\ABC.TQO", "C:\\"},  // a file in the root keeps the root
        {"\\ABC.TQO", "\\"},
        {"\\", "\\"},
        {"C:ABC.TQO", "C:"},  // a "." but no "\": the drive remains
        {"ABC.TQO", ""},
        {"C:\\MY.DIR\\SUB", "C:\\MY.DIR"},
        {"", ""},
    };
    for (const Case& c : cases) {
        char out[80];
        EXPECT_STREQ(directoryOfPath(c.path, out, sizeof out), c.directory) << c.path;
    }
}

TEST(PathHelpers, SkipDrive) {
    EXPECT_STREQ(skipDrive("C:\\DATA\\X.TQO"), "\\DATA\\X.TQO");
    EXPECT_STREQ(skipDrive("A:ABC"), "ABC");
    EXPECT_STREQ(skipDrive("\\DATA"), "\\DATA");
    EXPECT_STREQ(skipDrive("X"), "X");
    EXPECT_STREQ(skipDrive(""), "");
}

TEST(PathHelpers, RecordNames) {
    for (const char* good : {"A", "ABCDEFGH", "AEX_25", "ABN-AMRO", "TEL!TEXT"}) EXPECT_TRUE(isValidRecordName(good)) << good;
    for (const char* bad : {"", "ABCDEFGHI", "..", "A.B", "A\\B", "A/B", "C:X", "*", "A?", "A\tB"})
        EXPECT_FALSE(isValidRecordName(bad)) << bad;
}
