// The save commands: 65 by the kind of the current window, 62 save all, 18 exit with its
// questions in their order.
#include <cstring>

#include "filestore/filestore_host.h"
#include "filestore/filestore_texts.h"
#include "filestore/save_commands.h"
#include "module/command_codes.h"

namespace {

class SaveCommandsTest : public FilestoreTest {
protected:
    void SetUp() override {
        FilestoreTest::SetUp();
        a = makeObject("AAA", "C:\\TQ\\OBJ\\AAA.TQO", pos(2024, 1, 2), {1});
        b = makeObject("BBB", "C:\\TQ\\OBJ\\BBB.TQO", pos(2024, 1, 2), {2});
        set = hb->services.create_set("MINE", 0);
        std::strcpy(set->path, "C:\\TQ\\SETS\\MINE.TQS");
        std::strcpy(hb->services.add_set_element(set, nullptr, "AAA")->path, "C:\\TQ\\OBJ\\AAA.TQO");
        set->modified = 1;
        portfolio = hb->services.create_portfolio();
        std::strcpy(portfolio->name, "MONEY");
        std::strcpy(portfolio->path, "C:\\TQ\\SETS\\MONEY.TQP");
        portfolio->modified = 1;
    }
    std::vector<std::string> firstLines() const {
        std::vector<std::string> l;
        for (const BoxCall& box : log.boxes) l.push_back(box.lines[0]);
        return l;
    }
    WindowRecord window(uint8_t kind, const char* name) {
        WindowRecord w{};
        w.kind = kind;
        std::strcpy(w.name, name);
        return w;
    }
    ObjectRecord* a = nullptr;
    ObjectRecord* b = nullptr;
    ObjectSet* set = nullptr;
    Portfolio* portfolio = nullptr;
};

TEST_F(SaveCommandsTest, NoAtEveryExitQuestionWritesNothingAndKeepsEveryFlag) {
    hb->configChanged = 1;
    writeBytes(cPath("TQ/RUN.TMP"), {1, 2, 3});
    std::strcpy(hb->runTempFile, "C:\\TQ\\RUN.TMP");
    log.answers = {2, 2, 2, 2, 2};
    commandExit(hb);
    EXPECT_EQ(firstLines(), (std::vector<std::string>{"Object AAA not saved.", "Object BBB not saved.",
                                                       "Set MINE not saved.", "Portfolio MONEY not saved.",
                                                       "Options changed."}));
    const BoxCall& q = log.boxes[0];
    EXPECT_EQ(q.title, "Message");
    EXPECT_EQ(q.lines[1], "Save?");
    EXPECT_EQ(q.buttons[0], " Save n&one");
    EXPECT_EQ(q.buttons[1], " save &All");
    EXPECT_EQ(q.buttons[2], "-&No");
    EXPECT_EQ(q.buttons[3], "+&Yes");
    EXPECT_EQ(log.boxes[4].buttons[2], "-&No");
    EXPECT_EQ(log.boxes[4].buttons[3], "+&Yes");
    EXPECT_EQ(a->modified, 1);
    EXPECT_EQ(b->modified, 1);
    EXPECT_EQ(set->modified, 1);
    EXPECT_EQ(portfolio->modified, 1);
    EXPECT_EQ(hb->configChanged, 1);
    for (const char* f : {"TQ/OBJ/AAA.TQO", "TQ/OBJ/BBB.TQO", "TQ/SETS/MINE.TQS", "TQ/SETS/MONEY.TQP", "TQ/TQ.CFG"})
        EXPECT_FALSE(exists(cPath(f))) << f;
    EXPECT_FALSE(exists(cPath("TQ/RUN.TMP")));  // the run's temporary file goes in any case
}

TEST_F(SaveCommandsTest, SaveAllAndSaveNoneAtExit) {
    hb->configChanged = 1;
    // "save &All" for the first object saves both; " Save n&one" at the set ends the saving
    // questions, and the options are still asked about.
    log.answers = {1, 0, 2};
    commandExit(hb);
    EXPECT_EQ(firstLines(), (std::vector<std::string>{"Object AAA not saved.", "Set MINE not saved.", "Options changed."}));
    EXPECT_TRUE(exists(cPath("TQ/OBJ/AAA.TQO")));
    EXPECT_TRUE(exists(cPath("TQ/OBJ/BBB.TQO")));
    EXPECT_FALSE(exists(cPath("TQ/SETS/MINE.TQS")));
    EXPECT_EQ(set->modified, 1);
    EXPECT_EQ(portfolio->modified, 1);
    EXPECT_EQ(hb->commandCode, CMD_NONE);
}

TEST_F(SaveCommandsTest, YesSavesTheOneAskedAbout) {
    log.answers = {3, 2, 3, 3};
    commandExit(hb);
    EXPECT_EQ(a->modified, 0);
    EXPECT_EQ(b->modified, 1);
    EXPECT_EQ(set->modified, 0);
    EXPECT_EQ(portfolio->modified, 0);
    EXPECT_TRUE(exists(cPath("TQ/SETS/MINE.TQS")));
    EXPECT_TRUE(exists(cPath("TQ/SETS/MONEY.TQP")));
    EXPECT_EQ(log.boxes.size(), 4u);  // the options had not changed
}

TEST_F(SaveCommandsTest, SaveAllWritesObjectsAndSetsButNoPortfolio) {
    hb->commandCode = CMD_SAVE_ALL;
    commandSaveAll(hb);
    EXPECT_EQ(a->modified, 0);
    EXPECT_EQ(b->modified, 0);
    EXPECT_EQ(set->modified, 0);
    EXPECT_EQ(portfolio->modified, 1);
    EXPECT_FALSE(exists(cPath("TQ/SETS/MONEY.TQP")));
    EXPECT_EQ(hb->commandCode, CMD_NONE);
    EXPECT_TRUE(log.boxes.empty());
}

TEST_F(SaveCommandsTest, SaveFollowsTheKindOfTheCurrentWindow) {
    WindowRecord graph = window(WINDOW_GRAPH, "BBB");
    hb->currentRecord = &graph;
    commandSave(hb);
    EXPECT_EQ(b->modified, 0);
    EXPECT_EQ(a->modified, 1);

    WindowRecord editor = window(WINDOW_EDITOR, "MINE");
    hb->currentRecord = &editor;
    set->elements->object = a;
    commandSave(hb);
    EXPECT_EQ(a->modified, 0);  // the set's objects first
    EXPECT_EQ(set->modified, 0);

    WindowRecord money = window(WINDOW_PORTFOLIO, "MONEY");
    hb->currentRecord = &money;
    commandSave(hb);
    EXPECT_EQ(portfolio->modified, 0);
    EXPECT_EQ(hb->commandCode, CMD_NONE);

    ObjectRecord* c = makeObject("CCC", "C:\\TQ\\OBJ\\CCC.TQO", pos(2024, 1, 2), {3});
    ObjectSet* solo = hb->services.create_set("CCC", 1);
    hb->services.add_set_element(solo, nullptr, "CCC");
    solo->modified = 1;
    WindowRecord single = window(WINDOW_EDITOR, "CCC");
    hb->currentRecord = &single;
    commandSave(hb);
    EXPECT_EQ(c->modified, 0);
    EXPECT_TRUE(exists(cPath("TQ/OBJ/CCC.TQO")));
    hb->currentRecord = nullptr;
}

}  // namespace
