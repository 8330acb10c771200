// Whole runs of tq with the real modules: a script creates the object ABC (five days from
// Friday 15 March 2024), opens its editor window, works in it and saves it; the event log and
// the saved object file show what happened.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "objfile/object_file_reader.h"
#include "objfile/packed_date.h"
#include "objfile/price.h"

namespace {

namespace fs = std::filesystem;

// Answers the two start-up boxes, creates ABC through New, its period and properties
// dialogs, and opens its editor through the window dialog.
const std::string OPEN_ABC =
    "key Enter\nkey Enter\n"
    "key Alt+N\ntype ABC\nkey Enter\nkey Enter\nkey Enter\n"
    "key F9\nclick 270 125\nclick 410 394\n";
const std::string SAVE = "key Shift+F12\n";
const std::string SPLIT_ITEM = "click 280 8\nclick 320 101\n";
const std::string SPLIT_LENGTH_FIELD = "click 250 218\n";

constexpr Price P(int whole, int hundredths = 0) { return Price(whole * 256 + hundredths * 256 / 100); }

struct SessionRun {
    int status = -1;
    std::vector<std::string> log;
    std::vector<Price> prices;  // of the saved ABC.TQO
    ObjectFileHead head{};
    bool saved = false;
};

class EditorSession : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/tqeditor-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
    }
    void TearDown() override { fs::remove_all(root); }

    SessionRun run(const std::string& script) {
        SessionRun r;
        std::ofstream(root + "/script.txt") << script;
        // The screen, the sound and the date of every run are fixed here.
        std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy TQ_FONT=builtin TQ_TODAY=2024-03-15 '") +
                              TQ_PROGRAM + "' --headless --root '" + root + "/c' --modules '" +
                              TQ_MODULE_DIRECTORY + "' --script '" + root + "/script.txt' --log '" + root +
                              "/log.txt' >'" + root + "/out.txt' 2>&1";
        int status = std::system(command.c_str());
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream in(root + "/log.txt");
        for (std::string line; std::getline(in, line);)
            if (line.find("\"event\":\"module\"") == std::string::npos) r.log.push_back(line);
        std::string path = root + "/c/TQ/ABC.TQO";
        int fd = open(path.c_str(), O_RDONLY);
        if (fd >= 0) {
            r.saved = readObjectFileHead(fd, &r.head) == OBJECT_OK;
            for (uint32_t k = 0; r.saved && k < r.head.priceCount; k++) {
                Price p = 0;
                if (readObjectPrice(fd, r.head, k, &p)) r.prices.push_back(p);
            }
            close(fd);
        }
        return r;
    }

    std::string root;
};

int countOf(const SessionRun& r, const std::string& part) {
    int n = 0;
    for (const std::string& l : r.log) n += l.find(part) != std::string::npos;
    return n;
}

// The log lines from the first one that holds `part`, or nothing.
std::vector<std::string> from(const SessionRun& r, const std::string& part) {
    for (size_t i = 0; i < r.log.size(); i++)
        if (r.log[i].find(part) != std::string::npos) return {r.log.begin() + long(i), r.log.end()};
    return {};
}

const std::string BEEP = "{\"event\":\"beep\"}";
const std::string BOXES = "\"event\":\"message_box\"";
constexpr int STARTUP_BOXES = 2;

TEST_F(EditorSession, TypedPricesEndedWithDownAndTheWordsNaAndNt) {
    SessionRun r = run(OPEN_ABC + "type 100\nkey Down\ntype n/a\nkey Down\ntype  +N/Txyz\nkey Down\ntype 12\nkey Esc\n" + SAVE);
    ASSERT_EQ(r.status, 0);
    ASSERT_TRUE(r.saved);
    EXPECT_EQ(r.prices, (std::vector<Price>{P(100), PRICE_NA, PRICE_NT, PRICE_EMPTY, PRICE_EMPTY}));
    EXPECT_EQ(countOf(r, BOXES), STARTUP_BOXES);  // no warnings after N/A and N/T
    EXPECT_EQ(countOf(r, BEEP), 0);
}

TEST_F(EditorSession, RefusedTextsBeepAndReopenTheField) {
    // "N/" is no word; eight integer digits do not fit 2 decimals; Esc puts back the old value.
    SessionRun r = run(OPEN_ABC + "type 5\nkey Enter\ntype N/\nkey Enter\nkey Esc\nkey Down\ntype 12345678\nkey Enter\n"
                           "key Esc\nkey Down\ntype 1234567.25\nkey Down\nkey Down\ntype 0001234567\nkey Enter\n" +
                SAVE);
    ASSERT_TRUE(r.saved);
    EXPECT_EQ(r.prices, (std::vector<Price>{P(5), PRICE_EMPTY, P(1234567, 25), PRICE_EMPTY, P(1234567)}));
    EXPECT_EQ(countOf(r, BEEP), 2);
    EXPECT_EQ(countOf(r, BOXES), STARTUP_BOXES);
}

TEST_F(EditorSession, AbnormalPriceQuestion) {
    struct Case {
        std::string second, answer;
        std::string line1, line2;
        Price kept;
    };
    const Case cases[] = {
        {"150", "key Enter\n", "This price is abnormal higher", "100.00 \\u001a 150.00 (50.00%)", P(150)},
        {"50", "key Enter\n", "This price is abnormal lower", "100.00 \\u001a 50.00 (50.00%)", P(50)},
        {"150", "key Esc\n", "This price is abnormal higher", "100.00 \\u001a 150.00 (50.00%)", PRICE_EMPTY},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.second + " " + k.answer);
        SessionRun r = run(OPEN_ABC + "type 100\nkey Down\ntype " + k.second + "\nkey Down\n" + k.answer + SAVE);
        ASSERT_TRUE(r.saved);
        std::vector<std::string> tail = from(r, "This price is abnormal");
        ASSERT_FALSE(tail.empty());
        bool yes = k.kept != PRICE_EMPTY;
        EXPECT_EQ(tail[0], "{\"event\":\"message_box\",\"title\":\"Warning\",\"lines\":[\"" + k.line1 + "\",\"" + k.line2 +
                               "\",\"Accept new entered price?\"],\"buttons\":[\"\",\"\",\"-&No\",\"+&Yes\"],\"chosen\":" +
                               (yes ? "3" : "2") + "}");
        EXPECT_EQ(r.prices[0], P(100));
        EXPECT_EQ(r.prices[1], k.kept);
        // The key that ended the entry was taken by the question: the cursor stayed.
        EXPECT_EQ(r.prices[2], PRICE_EMPTY);
    }
}

TEST_F(EditorSession, ExtendTwiceAddsTenEmptyDays) {
    SessionRun r = run(OPEN_ABC + "type 7\nkey Enter\nkey Ctrl+E\nkey Ctrl+E\nkey End\nkey PgDn\ntype 9\nkey Enter\n" + SAVE);
    ASSERT_TRUE(r.saved);
    ASSERT_EQ(r.prices.size(), 15u);
    EXPECT_EQ(r.prices[0], P(7));
    EXPECT_EQ(r.prices[14], P(9));  // End, PgDn: the last of the new rows
    for (int i = 1; i < 14; i++) EXPECT_EQ(r.prices[i], PRICE_EMPTY) << i;
}

TEST_F(EditorSession, GotoTodayPutsTheCursorOnToday) {
    // Today is the first row; the whole set fits one page.
    SessionRun r = run(OPEN_ABC + "key Down\nkey Down\nkey Ctrl+T\ntype 7\nkey Enter\n" + SAVE);
    ASSERT_TRUE(r.saved);
    EXPECT_EQ(r.prices[0], P(7));
    EXPECT_EQ(r.prices[2], PRICE_EMPTY);
}

TEST_F(EditorSession, SplitHalvesRealPricesAndKeepsNaAndNt) {
    std::string prices = "type 100\nkey Down\ntype n/a\nkey Down\ntype n/t\nkey Down\ntype 50\nkey Down\ntype 48\nkey Enter\n";
    // The cursor is on the last row: the period is the whole object.
    SessionRun r = run(OPEN_ABC + prices + SPLIT_ITEM + "snap " + root + "/split.png\nkey Alt+S\n" + SAVE);
    ASSERT_TRUE(r.saved);
    EXPECT_EQ(r.prices, (std::vector<Price>{P(50), PRICE_NA, PRICE_NT, P(25), P(24)}));
    EXPECT_TRUE(fs::exists(root + "/split.png"));
}

TEST_F(EditorSession, SplitOfAShorterPeriod) {
    std::string prices = "type 100\nkey Down\ntype 98\nkey Down\ntype 96\nkey Enter\nkey Home\n";
    // On the first row the length starts at 1; typed 2 it covers the first two days.
    SessionRun r = run(OPEN_ABC + prices + SPLIT_ITEM + SPLIT_LENGTH_FIELD + "type 2\nkey Tab\nkey Alt+S\n" + SAVE);
    ASSERT_TRUE(r.saved);
    EXPECT_EQ(r.prices[0], P(50));
    EXPECT_EQ(r.prices[1], P(49));
    EXPECT_EQ(r.prices[2], P(96));
}

TEST_F(EditorSession, EnterInTheSplitDialogCancels) {
    SessionRun r = run(OPEN_ABC + "type 100\nkey Enter\n" + SPLIT_ITEM + "key Enter\n" + SAVE);
    ASSERT_TRUE(r.saved);
    EXPECT_EQ(r.prices[0], P(100));
}

TEST_F(EditorSession, DateLabelTypedInTheLabelColumn) {
    SessionRun r = run(OPEN_ABC + "key Ctrl+D\nkey Tab\ntype DIVIDEND\nkey Enter\nkey Down\ntype X\nkey Enter\nkey Del\n"
                           "snap " + root + "/labels.png\n" + SAVE);
    ASSERT_TRUE(r.saved);
    EXPECT_EQ(r.head.labelCount, 1);
    // The label record: its text, its NUL, and the date 21 bytes after the text's start.
    const std::vector<uint8_t>& area = r.head.labelArea;
    std::string bytes(area.begin(), area.end());
    size_t at = bytes.find(std::string("DIVIDEND") + '\0');
    ASSERT_NE(at, std::string::npos);
    ASSERT_LE(at + 23, bytes.size());
    PackedDate date = PackedDate(area[at + 21] | area[at + 22] << 8);
    EXPECT_EQ(date, packDate(2024, 3, 15)) << at << " of " << bytes.size();
}

}  // namespace
