#include <gtest/gtest.h>

#include "module/command_codes.h"
#include "module/window_pointer.h"

namespace {

HostBlock* block = nullptr;
int closeAnswer = 0;
uint8_t commandLeft = 0;
int pointerShapes = 0, clicks = 0, closeQuestions = 0;

void normalPointer() { pointerShapes++; }
void hostClick() {
    clicks++;
    block->commandCode = commandLeft;
}
int closeRequested() {
    closeQuestions++;
    return closeAnswer;
}

TEST(WindowPointer, TheHostTakesThePressAndTheCloseControlLeavesTheCloseCommand) {
    struct Case {
        uint8_t commandLeft;
        int closeAnswer;
        int returned;
        uint8_t commandAfter;
        int closeQuestions;
    };
    const Case cases[] = {
        {0, 0, 0, CMD_NONE, 1},                   // the frame moved, or nothing happened
        {0, 1, 1, CMD_CLOSE_WINDOW, 1},           // the close control
        {0, 2, 2, CMD_CLOSE_WINDOW, 1},           // the close control, after an update
        {0, 3, 3, CMD_NONE, 1},                   // any other answer closes nothing
        {CMD_PRINT, 1, 0, CMD_PRINT, 0},          // a menu command wins; close is not asked
    };
    HostBlock hb{};
    block = &hb;
    hb.services.normal_pointer = normalPointer;
    hb.services.host_click = hostClick;
    hb.services.close_requested = closeRequested;
    for (const Case& k : cases) {
        hb.commandCode = CMD_NONE;
        commandLeft = k.commandLeft;
        closeAnswer = k.closeAnswer;
        pointerShapes = clicks = closeQuestions = 0;
        EXPECT_EQ(pointerToHost(&hb), k.returned);
        EXPECT_EQ(hb.commandCode, k.commandAfter);
        EXPECT_EQ(pointerShapes, 1);
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(closeQuestions, k.closeQuestions);
    }
    block = nullptr;
}

}  // namespace
