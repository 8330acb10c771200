// The options module's rules that need no screen: directories as they are stored, what a
// marked run on the sample page gives, and the sort of the page list by the channel table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "options/option_dialogs.h"
#include "options/page_marks.h"

namespace {

TEST(OptionRules, DirectoriesAreUpperCaseWithoutTrailingBackslashExceptAtARoot) {
    const std::pair<const char*, const char*> cases[] = {
        {"c:\\data\\", "C:\\DATA"}, {"c:\\", "C:\\"}, {"\\", "\\"}, {"d:\\tq\\objects", "D:\\TQ\\OBJECTS"},
        {"", ""}, {"sub\\", "SUB"},
    };
    for (const auto& [typed, stored] : cases) {
        char path[61];
        std::strcpy(path, typed);
        normaliseDirectory(path);
        EXPECT_STREQ(path, stored) << typed;
    }
}

TEST(OptionRules, RecognitionAndObjectFileOfAMarkedRun) {
    struct Case {
        const char* marked;
        const char* recognition;
        const char* objectFile;
    };
    const Case cases[] = {
        {"ABN AMRO", "ABN AMRO", "ABN-AMRO.TQO"},
        {"Koninklijke Olie", "Koninklijk", "KONINKLI.TQO"},
        {"a/b.c:d+e", "a/b.c:d+e", "A-B-C-D-.TQO"},
        {"KPN", "KPN", "KPN.TQO"},
    };
    for (const Case& c : cases) {
        char recognition[TELETEXT_RECOGNITION_SIZE], object[TELETEXT_OBJECT_FILE_SIZE];
        recognitionOfMark(c.marked, recognition, object);
        EXPECT_STREQ(recognition, c.recognition);
        EXPECT_STREQ(object, c.objectFile) << c.marked;
    }
}

TEST(OptionRules, DecimalSeparatorOfAMarkedPrice) {
    EXPECT_EQ(separatorOfMark("12,50", '.'), ',');
    EXPECT_EQ(separatorOfMark("12.50", ','), '.');
    EXPECT_EQ(separatorOfMark("1250", '.'), '.');
    EXPECT_EQ(separatorOfMark("1.250,50", ' '), '.');  // "." is tried first
    EXPECT_EQ(separatorOfMark("12 50", ','), ' ');
}

TEST(OptionRules, ObjectFilesGetTheirExtensionOnce) {
    const std::pair<const char*, const char*> cases[] = {{"AHOLD", "AHOLD.TQO"}, {"AHOLD.TQO", "AHOLD.TQO"},
                                                         {"ahold.tqo", "ahold.tqo"}, {"", ""}};
    for (const auto& [typed, kept] : cases) {
        char name[TELETEXT_OBJECT_FILE_SIZE];
        std::strcpy(name, typed);
        completeObjectFile(name);
        EXPECT_STREQ(name, kept);
    }
}

TEST(OptionRules, MarkingAndScrollingTheSamplePage) {
    SamplePage s;
    clearSamplePage(&s);
    markSample(&s, 3, 5, false);
    markSample(&s, 3, 9, true);
    EXPECT_TRUE(s.marked);
    EXPECT_EQ(s.markFrom, 5);
    EXPECT_EQ(s.markTo, 9);
    markSample(&s, 4, 2, true);  // another row starts a new run
    EXPECT_EQ(s.markRow, 4);
    EXPECT_EQ(s.markFrom, 2);
    EXPECT_EQ(s.markTo, 2);
    scrollSample(&s, 100);
    EXPECT_EQ(s.top, 14);
    scrollSample(&s, -10);
    EXPECT_EQ(s.top, 4);
    scrollSample(&s, -10);
    EXPECT_EQ(s.top, 0);
}

}  // namespace
