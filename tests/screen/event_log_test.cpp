#include "host/screen/event_log.h"

#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct LogFile {
    std::string path;
    EventLog log{};
    LogFile() {
        path = std::string(::testing::TempDir()) + "/events" + std::to_string(getpid()) + ".jsonl";
        char err[256];
        EXPECT_TRUE(eventLogOpen(&log, path.c_str(), err, sizeof err)) << err;
    }
    ~LogFile() {
        eventLogClose(&log);
        unlink(path.c_str());
    }
    std::vector<std::string> lines() const {
        std::ifstream in(path);
        std::vector<std::string> out;
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    }
};

}  // namespace

TEST(JsonStringTest, EscapesWhatJsonNeeds) {
    struct Case {
        std::string in;
        const char* out;
    } cases[] = {
        {"", "\"\""},
        {"Error", "\"Error\""},
        {"say \"Ok\"", "\"say \\\"Ok\\\"\""},
        {"C:\\TQ\\DATA", "\"C:\\\\TQ\\\\DATA\""},
        {"a\r\nb\tc", "\"a\\r\\nb\\tc\""},
        {"\b\f", "\"\\b\\f\""},
        {std::string("\x01\x1f\x7f", 3), "\"\\u0001\\u001f\\u007f\""},
        {"caf\x82 \xe9\xff", "\"caf\\u0082 \\u00e9\\u00ff\""},
        {std::string("a\0b", 3), "\"a\\u0000b\""},
        {"/", "\"/\""},
    };
    for (const Case& c : cases) EXPECT_EQ(jsonString(c.in.data(), c.in.size()), c.out) << c.in;
}

TEST(EventLogTest, EachEventIsOneLine) {
    LogFile f;
    const char* lines[3] = {"Object \"AEX\" has changed.", "", "Save it?"};
    const char* buttons[4] = {"", "+&Yes", "&No", "-&Cancel"};
    eventLogMessageBox(&f.log, "Confirm", lines, buttons, 1);
    eventLogBeep(&f.log);
    eventLogAlert(&f.log);
    eventLogPrint(&f.log, "PORTF.PRN", "Total\r\n", 7);
    eventLogClipboard(&f.log, "12,50\t13", 8);
    eventLogCommand(&f.log, 58);
    eventLogModule(&f.log, "graph", "resident");
    eventLogExit(&f.log, 0);
    eventLogWrite(&f.log, "snap", "\"file\":\"A.PNG\"");
    const std::vector<std::string> got = f.lines();
    const std::vector<std::string> want = {
        "{\"event\":\"message_box\",\"title\":\"Confirm\",\"lines\":[\"Object \\\"AEX\\\" has changed.\",\"\","
        "\"Save it?\"],\"buttons\":[\"\",\"+&Yes\",\"&No\",\"-&Cancel\"],\"chosen\":1}",
        "{\"event\":\"beep\"}",
        "{\"event\":\"alert\"}",
        "{\"event\":\"print\",\"name\":\"PORTF.PRN\",\"text\":\"Total\\r\\n\"}",
        "{\"event\":\"clipboard\",\"text\":\"12,50\\t13\"}",
        "{\"event\":\"command\",\"code\":58}",
        "{\"event\":\"module\",\"name\":\"graph\",\"status\":\"resident\"}",
        "{\"event\":\"exit\",\"status\":0}",
        "{\"event\":\"snap\",\"file\":\"A.PNG\"}",
    };
    EXPECT_EQ(got, want);
}

TEST(EventLogTest, MissingTextsAreEmptyAndAClosedLogIsSilent) {
    LogFile f;
    eventLogMessageBox(&f.log, nullptr, nullptr, nullptr, 3);
    EXPECT_EQ(f.lines().at(0),
              "{\"event\":\"message_box\",\"title\":\"\",\"lines\":[\"\",\"\",\"\"],\"buttons\":[\"\",\"\",\"\",\"\"],"
              "\"chosen\":3}");
    EventLog off{};
    eventLogBeep(&off);  // nothing to write to, nothing happens
    eventLogBeep(nullptr);
}

TEST(EventLogTest, LinesAreThereWhileTheLogIsOpen) {
    LogFile f;
    eventLogCommand(&f.log, 68);
    EXPECT_EQ(f.lines().size(), 1u);  // flushed at once, for a test reading along
}

TEST(EventLogTest, AnUnwritablePlaceIsReported) {
    EventLog log{};
    char err[256] = "";
    EXPECT_FALSE(eventLogOpen(&log, "/nonexistent-dir/log.jsonl", err, sizeof err));
    EXPECT_NE(std::string(err).find("/nonexistent-dir/log.jsonl"), std::string::npos);
}
