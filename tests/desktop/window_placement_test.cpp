// Placement of new windows and icons, and arrange icons with both settings.
#include <gtest/gtest.h>

#include <string>

#include "desktop/desktop_commands.h"
#include "desktop/desktop_host.h"
#include "desktop/window_create.h"
#include "desktop/window_placement.h"
#include "module/config_record.h"

namespace {

using WindowPlacementTest = DesktopHostTest;

// Metrics of the test block: 640 x 480, 8 x 16 font, spacing 2, menu bar 20, desktop bottom
// 479, icons 64 x 40 with 8 pixels between them; an icon cell is 64 x 58.
constexpr int CELL_W = 64, CELL_H = 58, GAP = 8;

void expectRect(const WindowRect& r, int left, int top, int right, int bottom) {
    EXPECT_EQ(r.left, left);
    EXPECT_EQ(r.top, top);
    EXPECT_EQ(r.right, right);
    EXPECT_EQ(r.bottom, bottom);
}

TEST_F(WindowPlacementTest, NewWindowsTakeTheirPlaces) {
    int bottom = 479 - (CELL_H + GAP) - 3 * 16;
    expectRect(normalPlacement(hb, WINDOW_EDITOR), 8, 20 + 16, 640 - 8, bottom);
    expectRect(normalPlacement(hb, WINDOW_LOG), 8, bottom - 15 * 16, 640 - 8, bottom);
    // Centred at its minimum size 322 x 440.
    expectRect(normalPlacement(hb, WINDOW_TELETEXT), 159, 20, 159 + 321, 20 + 439);
    WindowRecord* w = createWindow(hb, WINDOW_HELP, nullptr, false);
    expectRect(w->iconRect, GAP, 20 + GAP, GAP + CELL_W - 1, 20 + GAP + CELL_H - 1);
}

TEST_F(WindowPlacementTest, AWindowOpenedMinimisedTakesTheNextFreeIconPlace) {
    createTrashcan(hb);  // in the first place
    WindowRecord* a = createWindow(hb, WINDOW_HELP, nullptr, true);
    WindowRecord* b = createWindow(hb, WINDOW_LOG, nullptr, true);
    EXPECT_EQ(a->state, WINDOW_MINIMISED);
    expectRect(a->rect, GAP, 20 + GAP + (CELL_H + GAP), GAP + CELL_W - 1, 20 + GAP + 2 * CELL_H + GAP - 1);
    EXPECT_EQ(b->rect.top, 20 + GAP + 2 * (CELL_H + GAP));
    EXPECT_EQ(hb->frontWindow, b);
}

struct ArrangeCase {
    unsigned arrange, trash;
    int trashLeft;              // the trashcan's corner
    int firstLeft, firstTop;    // the first other icon place
    int secondLeft, secondTop;  // the second
};

class ArrangeTest : public DesktopHostTest, public ::testing::WithParamInterface<ArrangeCase> {};

TEST_P(ArrangeTest, IconsGoOnTheGridOfTheSettings) {
    const ArrangeCase& c = GetParam();
    setConfigArrangeIcons(hb->config, c.arrange);
    setConfigTrashPosition(hb->config, c.trash);
    WindowRecord* open = createWindow(hb, WINDOW_HELP, nullptr, false);
    WindowRecord* icon = createWindow(hb, WINDOW_LOG, nullptr, true);
    WindowRecord* trash = createTrashcan(hb);  // in front: arranging moves it to the back
    icon->rect = icon->iconRect = {300, 300, 363, 357};
    arrangeIcons(hb);
    EXPECT_EQ(hb->backWindow, trash);
    EXPECT_EQ(hb->frontWindow, open) << "the active window stays in front of an icon opened after it";
    EXPECT_EQ(open->next, icon);
    int trashTop = 480 - GAP - CELL_H;
    expectRect(trash->rect, c.trashLeft, trashTop, c.trashLeft + CELL_W - 1, trashTop + CELL_H - 1);
    if (c.arrange == 3) {
        expectRect(icon->rect, 300, 300, 363, 357);
        return;
    }
    // In list order: an open window gets its icon place but stays where it is ...
    EXPECT_EQ(open->iconRect.left, c.firstLeft);
    EXPECT_EQ(open->iconRect.top, c.firstTop);
    EXPECT_EQ(open->rect.left, open->normalRect.left);
    // ... and a minimised one moves with its icon.
    expectRect(icon->rect, c.secondLeft, c.secondTop, c.secondLeft + CELL_W - 1, c.secondTop + CELL_H - 1);
    expectRect(icon->iconRect, c.secondLeft, c.secondTop, c.secondLeft + CELL_W - 1, c.secondTop + CELL_H - 1);
}

const int TOP = 20 + GAP, RIGHT = 640 - GAP - CELL_W, BOTTOM = 480 - GAP - CELL_H;
INSTANTIATE_TEST_SUITE_P(Settings, ArrangeTest,
                         ::testing::Values(
                             // Top left, downwards; trashcan bottom right.
                             ArrangeCase{0, 0, RIGHT, GAP, TOP, GAP, TOP + CELL_H + GAP},
                             // Top right, downwards: the column ends above the trashcan's cell.
                             ArrangeCase{1, 0, RIGHT, RIGHT, TOP, RIGHT, TOP + CELL_H + GAP},
                             // Bottom left, rightwards: the cell under the trashcan is skipped.
                             ArrangeCase{2, 2, GAP, GAP + CELL_W + GAP, BOTTOM, GAP + 2 * (CELL_W + GAP), BOTTOM},
                             ArrangeCase{2, 1, RIGHT, GAP, BOTTOM, GAP + CELL_W + GAP, BOTTOM},
                             ArrangeCase{3, 2, GAP, 0, 0, 0, 0}),
                         [](const ::testing::TestParamInfo<ArrangeCase>& i) {
                             return "Arrange" + std::to_string(i.param.arrange) + "Trash" + std::to_string(i.param.trash);
                         });

TEST_F(WindowPlacementTest, AColumnEndsAtTheBottomOfTheDesktop) {
    // Six cells fit in a column: a seventh would start at 28 + 6 * 66 = 424, below 414.
    for (int i = 0; i < 7; i++) createWindow(hb, WINDOW_HELP, nullptr, false);
    arrangeIcons(hb);
    std::vector<WindowRecord*> list = windows();
    EXPECT_EQ(list[5]->iconRect.left, GAP);
    EXPECT_EQ(list[5]->iconRect.top, TOP + 5 * (CELL_H + GAP));
    EXPECT_EQ(list[6]->iconRect.left, GAP + CELL_W + GAP);
    EXPECT_EQ(list[6]->iconRect.top, TOP);
}

TEST_F(WindowPlacementTest, ArrangeFromTheMenuRepaintsTheDesktop) {
    createTrashcan(hb);
    hb->commandCode = 3;
    arrangeIconsCommand(hb);
    EXPECT_EQ(hb->commandCode, 0);
    EXPECT_EQ(log.desktopRepaints, 1);
}

}  // namespace
