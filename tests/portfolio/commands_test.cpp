// The window's commands on a real host block: Insert without memory, Delete at the cursor,
// the statistics without memory for their table, and a window whose portfolio is not in
// memory.
#include <cstring>

#include "host/memory_services.h"
#include "module/command_codes.h"
#include "module/view_codecs.h"
#include "modulehost/module_host.h"
#include "objfile/extended_real.h"
#include "portfolio/portfolio_commands.h"

namespace {

class PortfolioCommands : public ModuleHostTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openHost({"portfolio", {}, false, "2024-03-15"}, &log));
        s = &hb->services;
        portfolio = s->create_portfolio();
        ASSERT_NE(portfolio, nullptr);
        std::strcpy(portfolio->name, "MINE");
        window = s->new_window();
        ASSERT_NE(window, nullptr);
        window->kind = WINDOW_PORTFOLIO;
        std::strcpy(window->name, "MINE");
        window->rect = {8, 36, 620, 380};
        window->data = s->alloc_far(sizeof(PortfolioView), 1);
        ASSERT_NE(window->data, nullptr);
        s->insert_window(window);
    }
    void TearDown() override { closeHost(); }

    Transaction* add(const char* object) {
        Transaction* t = s->create_transaction(portfolio, nullptr);
        std::strcpy(t->object, object);
        t->event = EVENT_BUY;
        encodeExtendedReal(1, t->items);
        return t;
    }
    void command(uint8_t code) {
        hb->currentRecord = window;
        hb->commandCode = code;
        portfolioCommand(hb);
        EXPECT_EQ(hb->commandCode, CMD_NONE);
    }
    PortfolioView& view() { return *static_cast<PortfolioView*>(window->data); }

    ModuleHostLog log;
    HostServices* s = nullptr;
    Portfolio* portfolio = nullptr;
    WindowRecord* window = nullptr;
};

TEST_F(PortfolioCommands, InsertWithoutMemoryShowsTheErrorAndChangesNothing) {
    setAllocationFailure(1);
    command(CMD_INSERT_ENTRY);
    ASSERT_EQ(log.boxes.size(), 1u);
    const MessageBoxCall& box = log.boxes[0];
    EXPECT_EQ(box.title, "Error");
    EXPECT_EQ(box.lines[0], "Not enough memory.");
    EXPECT_EQ(box.lines[1], "");
    EXPECT_EQ(box.buttons[3], "|&Ok");
    EXPECT_EQ(box.buttons[2], "");
    EXPECT_EQ(box.kind, 3);
    EXPECT_EQ(portfolio->transactionCount, 0);
    EXPECT_EQ(portfolio->modified, 0);
}

TEST_F(PortfolioCommands, DeleteTakesTheTransactionAtTheCursorWithoutAQuestion) {
    add("AAA");
    add("BBB");
    add("CCC");
    view().cursorRow = 1;
    command(CMD_DELETE);
    EXPECT_TRUE(log.boxes.empty());
    EXPECT_EQ(portfolio->transactionCount, 2);
    EXPECT_EQ(portfolio->modified, 1);
    EXPECT_STREQ(portfolio->transactions->object, "AAA");
    EXPECT_STREQ(portfolio->transactions->next->object, "CCC");
}

TEST_F(PortfolioCommands, DeleteOnTheEmptyRowIsRefused) {
    add("AAA");
    view().cursorRow = 1;
    command(CMD_DELETE);
    EXPECT_EQ(log.beeps, 1);
    EXPECT_EQ(portfolio->transactionCount, 1);
    EXPECT_EQ(portfolio->modified, 0);
}

TEST_F(PortfolioCommands, FilteredDeleteCountsTheFilteredRows) {
    add("AAA");
    add("BBB");
    add("AAA");
    std::strcpy(view().filter, "AAA");
    view().cursorRow = 1;  // the second AAA
    command(CMD_DELETE);
    EXPECT_EQ(portfolio->transactionCount, 2);
    EXPECT_STREQ(portfolio->transactions->object, "AAA");
    EXPECT_STREQ(portfolio->transactions->next->object, "BBB");
}

TEST_F(PortfolioCommands, StatisticsWithoutMemoryForTheTableOnlyBeep) {
    add("AAA");
    setAllocationFailure(1);
    command(CMD_STATISTICS);
    EXPECT_EQ(log.beeps, 1);
    EXPECT_TRUE(log.boxes.empty());
}

TEST_F(PortfolioCommands, WindowWithoutItsPortfolioRefusesTheCommands) {
    std::strcpy(window->name, "OTHER");
    for (uint8_t code : {CMD_INSERT_ENTRY, CMD_DELETE, CMD_SORT_ON_DATE, CMD_STATISTICS, CMD_PRINT}) command(code);
    EXPECT_EQ(log.beeps, 5);
    EXPECT_EQ(portfolio->transactionCount, 0);
}

TEST_F(PortfolioCommands, SortMarksTheChangeOnlyWhenSomethingMoved) {
    Transaction* a = add("AAA");
    Transaction* b = add("BBB");
    setTransactionDate(a, packDate(2024, 3, 14));
    setTransactionDate(b, packDate(2024, 3, 15));
    command(CMD_SORT_ON_DATE);
    EXPECT_EQ(portfolio->modified, 0);
    setTransactionDate(a, packDate(2024, 3, 18));
    command(CMD_SORT_ON_DATE);
    EXPECT_EQ(portfolio->modified, 1);
    EXPECT_STREQ(portfolio->transactions->object, "BBB");
}

}  // namespace
