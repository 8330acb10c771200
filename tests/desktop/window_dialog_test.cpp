// The window-opening dialog: its lists, "Select all", "Open minimized" and Ok, directly and
// through its input loop with scripted keys.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "desktop/desktop_commands.h"
#include "desktop/desktop_host.h"
#include "desktop/window_create.h"
#include "desktop/window_dialog.h"
#include "module/command_codes.h"

namespace {

class WindowDialogTest : public DesktopHostTest {
protected:
    void SetUp() override {
        DesktopHostTest::SetUp();
        addObject("SHELL");
        addObject("AKZO");
        addSet("BANKS");
        addSet("AKZO", 1);  // an editor's own set: not one of the user's
        addPortfolio("MINE");
        createTrashcan(hb);
    }
    std::vector<std::string> texts(WindowDialog* d, DialogList list) {
        std::vector<std::string> out;
        for (int i = 0; i < d->lists[list].count; i++) out.push_back(listEntryText(&d->lists[list], i));
        return out;
    }
    int count(uint8_t kind) {
        int n = 0;
        for (WindowRecord* w : windows()) n += !(w->state & WINDOW_PLAIN_ICON) && w->kind == kind;
        return n;
    }
};

using Names = std::vector<std::string>;

TEST_F(WindowDialogTest, TheListsHoldTheHostsRecordsInNameOrder) {
    createWindow(hb, WINDOW_GRAPH, "SHELL", false);
    createWindow(hb, WINDOW_GRAPH, "<BANKS>", false);
    createWindow(hb, WINDOW_EDITOR, "AKZO", false);
    WindowDialog d{};
    d.kindIndex = 1;  // graph
    ASSERT_TRUE(buildDialogLists(hb, &d));
    EXPECT_EQ(texts(&d, LIST_OBJECTS), (Names{"AKZO", "SHELL"}));
    EXPECT_EQ(texts(&d, LIST_SETS), (Names{"<BANKS>"}));
    EXPECT_EQ(texts(&d, LIST_PORTFOLIOS), Names{});
    EXPECT_EQ(texts(&d, LIST_WINDOWS), (Names{"<BANKS>", "SHELL"}));
    freeDialogLists(hb, &d);

    d.kindIndex = 4;  // portfolio
    ASSERT_TRUE(buildDialogLists(hb, &d));
    EXPECT_EQ(texts(&d, LIST_OBJECTS), Names{});
    EXPECT_EQ(texts(&d, LIST_PORTFOLIOS), Names{"MINE"});
    EXPECT_EQ(texts(&d, LIST_WINDOWS), Names{});
    freeDialogLists(hb, &d);
}

TEST_F(WindowDialogTest, SelectAllOpensEveryNameOnceAndAgainReusesThem) {
    for (bool minimised : {true, false}) {
        SCOPED_TRACE(minimised);
        WindowDialog d{};
        d.kindIndex = 0;  // editor
        d.minimised = minimised;
        ASSERT_TRUE(buildDialogLists(hb, &d));
        selectAllEntries(&d);
        openMarkedWindows(hb, &d);
        freeDialogLists(hb, &d);
        EXPECT_EQ(count(WINDOW_EDITOR), 3);
        ASSERT_NE(findWindow(hb, WINDOW_EDITOR, "<BANKS>"), nullptr);
        for (const char* name : {"AKZO", "SHELL", "<BANKS>"})
            EXPECT_EQ((findWindow(hb, WINDOW_EDITOR, name)->state & WINDOW_MINIMISED) != 0, minimised) << name;
    }
    EXPECT_TRUE(log.boxes.empty());
}

TEST_F(WindowDialogTest, TeletextAndLogViewerNeedNoName) {
    for (int kindIndex : {2, 3, 2}) {
        WindowDialog d{};
        d.kindIndex = kindIndex;
        ASSERT_TRUE(buildDialogLists(hb, &d));
        openMarkedWindows(hb, &d);
        freeDialogLists(hb, &d);
    }
    EXPECT_EQ(count(WINDOW_TELETEXT), 1);
    EXPECT_EQ(count(WINDOW_LOG), 1);
}

// Scripted input for the dialog's loop: keys from a queue, shown waiting in the host block's
// key queue as the host does; buttons answer their keys.
std::deque<int> scriptKeys;
HostBlock* scriptBlock = nullptr;

void showKeyWaiting() {
    scriptBlock->keyQueueTail = uint8_t(scriptBlock->keyQueueHead + (scriptKeys.empty() ? 0 : 1));
}

int scriptGetKey(int peek) {
    if (scriptKeys.empty()) {
        scriptBlock->leaveLoop = 1;
        return 0;
    }
    int key = scriptKeys.front();
    if (!peek) scriptKeys.pop_front();
    showKeyWaiting();
    return key;
}

int scriptButtonHit(int, int, int, int, const char*, int, int k1, int k2, int k3) {
    if (scriptKeys.empty()) return 0;
    int key = scriptKeys.front();
    if (key != k1 && key != k2 && key != k3) return 0;
    scriptKeys.pop_front();
    showKeyWaiting();
    return 1;
}

class WindowDialogLoopTest : public WindowDialogTest {
protected:
    void SetUp() override {
        WindowDialogTest::SetUp();
        scriptBlock = hb;
        scriptKeys.clear();
        hb->services.get_key = scriptGetKey;
        hb->services.button_hit = scriptButtonHit;
    }
    void run(std::deque<int> keys) {
        scriptKeys = keys;
        showKeyWaiting();
        hb->leaveLoop = 0;
        hb->commandCode = CMD_WINDOW_OPEN;
        windowOpenCommand(hb);
        EXPECT_EQ(hb->commandCode, CMD_NONE);
        EXPECT_TRUE(scriptKeys.empty());
    }
};

constexpr int ALT_G = 256 + 0x22, ALT_P = 256 + 0x19, ALT_S = 256 + 0x1F, ALT_M = 256 + 0x32, ENTER = 13, ESC = 27;

TEST_F(WindowDialogLoopTest, AltLettersChooseTheKindAndOkOpensTheMarkedNames) {
    run({ALT_G, ALT_S, ALT_M, ENTER});
    EXPECT_EQ(count(WINDOW_GRAPH), 3);
    EXPECT_TRUE(findWindow(hb, WINDOW_GRAPH, "SHELL")->state & WINDOW_MINIMISED);
    run({ALT_P, ALT_S, ENTER});
    EXPECT_EQ(count(WINDOW_PORTFOLIO), 1);
    EXPECT_EQ(hb->frontWindow, findWindow(hb, WINDOW_PORTFOLIO, "MINE"));
}

TEST_F(WindowDialogLoopTest, CancelAndTheEndOfInputOpenNothing) {
    run({ALT_S, ESC});
    run({ALT_S});
    EXPECT_EQ(windows().size(), 1u);
    EXPECT_GE(log.beeps, 0);
}

TEST_F(WindowDialogLoopTest, TabAndShiftTabMoveTheFocusWithoutARefusal) {
    constexpr int TAB = 9, SHIFT_TAB = 256 + 15;
    run({TAB, SHIFT_TAB, SHIFT_TAB, ESC});
    EXPECT_EQ(log.beeps, 0);
    EXPECT_EQ(windows().size(), 1u);
}

TEST_F(WindowDialogLoopTest, AKeyWithoutMeaningIsRefused) {
    run({'x', ESC});
    EXPECT_EQ(log.beeps, 1);
    EXPECT_EQ(windows().size(), 1u);
}

}  // namespace
