/*
 * Checks how checkPath splits a typed DOS path into directory, pattern and flags, and how
 * resolveStoredPath shortens a stored path. The tests build real host files and directories, call
 * the helper through the fixture's hb, then read the drive and current directory back through s.
 * Those reads matter because both helpers can change DOS state as well as return a result.
 */
#include <cstring>

#include "host_fixture.h"
#include "module/path_helpers.h"

using CheckPath = HostFixture;

TEST_F(CheckPath, InterpretsTypedPathsOnTheMappedDrive) {
    writeHostFile("Data/abc.tqo", "");
    makeHostDir("Data/Sub");
    struct Case {
        const char* typed;
        // Bit 0 means the directory exists. In these rows bit 1 is set when the pattern is empty
        // or has a wildcard, so *.TQO gives 3 and the plain name ABC.TQO gives 1.
        int flags;
        const char* directory;
        const char* pattern;
        // Written without drive or leading backslash, as getcurdir reports it, so the root is an
        // empty string.
        const char* currentAfter;  // current directory of C: afterwards
    };
    const Case cases[] = {
        {"c:\\data\\*.tqo", 3, "C:\\DATA", "*.TQO", "DATA"},
        {"C:\\DATA\\ABC.TQO", 1, "C:\\DATA", "ABC.TQO", "DATA"},
        {"C:\\DATA\\NEW.TQO", 1, "C:\\DATA", "NEW.TQO", "DATA"},    // a new file in an existing directory
        {"C:\\DATA", 3, "C:\\DATA", "", "DATA"},                     // the name is a directory
        {"C:\\DATA\\SUB", 3, "C:\\DATA\\SUB", "", "DATA\\SUB"},
        {"C:\\DATA\\", 3, "C:\\DATA", "", "DATA"},
        {"C:\\NOPE\\X.TQO", 0, "C:\\NOPE", "X.TQO", "TQ"},           // no such directory: bit 0 clear
        {"C:", 3, "C:\\TQ", "", "TQ"},
        {"C:\\", 3, "C:\\", "", ""},
        {"*.*", 3, "C:\\TQ", "*.*", "TQ"},
        {"ABC.TQO", 1, "C:\\TQ", "ABC.TQO", "TQ"},
        {"..\\DATA\\*.TQO", 3, "C:\\DATA", "*.TQO", "DATA"},
        {"..\\DATA", 3, "C:\\DATA", "", "DATA"},                   // a relative name that is a directory
        {"..\\DATA\\SUB", 3, "C:\\DATA\\SUB", "", "DATA\\SUB"},
    };
    for (const Case& c : cases) {
        // A successful check leaves its directory current, so each row must start again from C:\TQ
        // or the relative rows would depend on the row before.
        ASSERT_EQ(s->chdir("C:\\TQ"), 0);
        char typed[80];
        // checkPath upper-cases its argument in place, so it needs a writable copy of the literal.
        std::strcpy(typed, c.typed);
        char directory[80], pattern[20];
        EXPECT_EQ(checkPath(hb, typed, directory, sizeof directory, pattern, sizeof pattern), c.flags) << c.typed;
        EXPECT_STREQ(directory, c.directory) << c.typed;
        EXPECT_STREQ(pattern, c.pattern) << c.typed;
        char current[DOS_MAXDIR];
        // getcurdir counts drives from 1 and getdisk from 0, so C: is 3 here and 2 below.
        ASSERT_EQ(s->getcurdir(3, current), 0);
        EXPECT_STREQ(current, c.currentAfter) << c.typed;
        EXPECT_EQ(s->getdisk(), 2) << c.typed;
        for (const char* p = typed; *p; p++) EXPECT_FALSE(*p >= 'a' && *p <= 'z') << "upper-cased in place";
    }
}

TEST_F(CheckPath, AnotherDriveBecomesCurrentOnlyDuringTheCheck) {
    char other[] = "/tmp/tqcheck-XXXXXX";
    ASSERT_NE(mkdtemp(other), nullptr);
    ASSERT_EQ(std::system((std::string("mkdir -p ") + other + "/TEMP").c_str()), 0);
    ASSERT_TRUE(dosMapDrive(3, other));
    char typed[] = "d:\\temp\\*.*";
    char directory[80], pattern[20];
    EXPECT_EQ(checkPath(hb, typed, directory, sizeof directory, pattern, sizeof pattern), 3);
    EXPECT_STREQ(directory, "D:\\TEMP");
    EXPECT_EQ(s->getdisk(), 2);
    char current[DOS_MAXDIR];
    // D: keeps TEMP as its own current directory even though C: is the current drive again.
    ASSERT_EQ(s->getcurdir(4, current), 0);
    EXPECT_STREQ(current, "TEMP");
    char unmapped[] = "E:\\X";
    // For an unmapped drive the directory falls back to the root, whereas the missing C:\NOPE
    // above is kept in full.
    int flags = checkPath(hb, unmapped, directory, sizeof directory, pattern, sizeof pattern);
    EXPECT_EQ(flags & CHECK_PATH_DIRECTORY_EXISTS, 0);
    EXPECT_STREQ(directory, "E:\\");
    EXPECT_EQ(s->getdisk(), 2);
    ASSERT_EQ(std::system((std::string("rm -rf ") + other).c_str()), 0);
}

TEST_F(CheckPath, ResolveStoredPathDropsTheDataDrive) {
    writeHostFile("TQ/OBJ/ABC.TQO", "");
    char other[] = "/tmp/tqresolve-XXXXXX";
    ASSERT_NE(mkdtemp(other), nullptr);
    ASSERT_TRUE(dosMapDrive(3, other));
    // Starting on D: makes the later getdisk check show a real switch to C:, which the drive-less
    // result needs to reach the right file.
    s->setdisk(3);
    char out[80];
    EXPECT_STREQ(resolveStoredPath(hb, out, sizeof out, "C:\\TQ\\OBJ\\ABC.TQO"), "\\TQ\\OBJ\\ABC.TQO");
    EXPECT_EQ(s->getdisk(), 2);  // the data drive is made current
    // A missing file, a path on D: and a path with no drive letter all come back unchanged.
    EXPECT_STREQ(resolveStoredPath(hb, out, sizeof out, "C:\\TQ\\OBJ\\NONE.TQO"), "C:\\TQ\\OBJ\\NONE.TQO");
    EXPECT_STREQ(resolveStoredPath(hb, out, sizeof out, "D:\\ABC.TQO"), "D:\\ABC.TQO");
    EXPECT_STREQ(resolveStoredPath(hb, out, sizeof out, "\\TQ\\OBJ\\ABC.TQO"), "\\TQ\\OBJ\\ABC.TQO");
    ASSERT_EQ(std::system((std::string("rm -rf ") + other).c_str()), 0);
}
