// The stacker daily puzzle "DailyPuzzle.002" played by touches from a generated catalogue:
// cleared within its allowance along the solver's line, the day is completed in the save file
// and the window's Next leads on; moves wasted until none are left end it unsolved, the day
// only attempted; the keyboard cursor moves an item.
#include "daily/boards/stacker_grid.h"
#include "daily/generator/stacker_solver.h"
#include "daily/scenes/daily_banner.h"
#include "daily/scenes/stacker_grid_view.h"
#include "daily/scenes/stacker_item.h"
#include "engine/core/world.h"
#include "engine/ui/label.h"
#include "tests/daily/scenes/board_scene_fixture.h"

namespace daily::test {
namespace {

class StackerScene : public BoardSceneFixture {
protected:
    StackerGridView& View() { return *runtime->world().FindObjectOfType<StackerGridView>(); }
    StackerGrid& Grid() { return *View().grid(); }
    Vec2 ScreenOf(BoardCell cell) { return ScreenOfWorld(StackerGridView::GetCellPosition(cell)); }
    void OpenFirstStacker() {
        index = FirstOfType(DailyPuzzlePersistentStateSaverV1::DAILY_PUZZLE_STACKS_V1);
        Open(index, app::scenes::STACKER_DAILY_PUZZLE);
    }
    // Until the grid takes a drag again (items at rest, the settle loop done).
    bool WaitUntilStill() {
        return StepUntil([&] { return Grid().CanDraggingBegin() || Grid().IsComplete(); }, 4.0f);
    }
    StackerSolver::Board BoardNow() {
        StackerSolver::Board board;
        for (int k = 0; k < 25; ++k) board[k] = static_cast<std::int8_t>(Grid().At({k / 5, k % 5}));
        return board;
    }
    std::uint16_t index = 0;
};

TEST_F(StackerScene, ClearedByTouchesCompletesTheDayAndLeadsToTheNextPuzzle) {
    OpenFirstStacker();
    if (HasFatalFailure()) return;
    ASSERT_NE(View().grid(), nullptr);
    ASSERT_TRUE(WaitUntilStill());
    EXPECT_TRUE(Store().HasDailyPuzzleBeenAttempted(index));
    const int allowed = Catalogue().StacksV1_GetMovesAllowed(index);
    EXPECT_EQ(Grid().MovesRemaining(), allowed);
    EXPECT_EQ(View().chancesLeft->text(), "Moves:\n" + std::to_string(allowed));
    EXPECT_EQ(View().banner->Message(), "Match marbles to clear the board!");

    auto line = StackerSolver::Solution(BoardNow(), allowed);
    ASSERT_TRUE(line.has_value());
    for (const StackerSolver::Move& move : *line) {
        ASSERT_TRUE(Grid().CanDraggingBegin());
        Drag(ScreenOf({move.fromRow, move.fromCol}), ScreenOf({move.toRow, move.toCol}));
        ASSERT_TRUE(WaitUntilStill());
    }
    EXPECT_TRUE(Grid().BoardIsEmpty());
    EXPECT_FALSE(View().banner->IsShown());
    EXPECT_EQ(Grid().MovesRemaining(), allowed - static_cast<int>(line->size()));
    EXPECT_EQ(level::SoundLog::Count("swapItem"), static_cast<int>(line->size()));
    EXPECT_GE(level::SoundLog::Count("matchComplete"), 1);
    ASSERT_TRUE(StepUntil([&] { return State().IsLevelComplete(); }, 1.0f));
    EXPECT_TRUE(State().WasDailyPuzzleCompleted());
    // Every item picture is gone once its shrink is over.
    Frames(150);
    EXPECT_EQ(runtime->world().FindObjectOfType<StackerItem>(), nullptr);

    ExpectNextLeadsOnAndTheDaySaved(index);
}

TEST_F(StackerScene, OutOfMovesEndsUnsolvedAndTheDayIsOnlyAttempted) {
    OpenFirstStacker();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(WaitUntilStill());
    // The top item of the first column that has one, moved up into the empty cell above: it
    // falls straight back, and the move is spent.
    BoardCell top{-1, -1};
    for (int col = 0; col < 5 && top.row < 0; ++col) {
        for (int row = 4; row >= 0; --row) {
            if (Grid().At({row, col}) != StackerGrid::ITEM_NULL) {
                top = {row, col};
                break;
            }
        }
    }
    ASSERT_GE(top.row, 0);
    const int allowed = Grid().MovesRemaining();
    for (int i = 0; i < allowed; ++i) {
        Drag(ScreenOf(top), ScreenOf({top.row + 1, top.col}));
        ASSERT_TRUE(WaitUntilStill());
    }
    EXPECT_EQ(Grid().MovesRemaining(), 0);
    EXPECT_TRUE(View().banner->IsShown());
    EXPECT_EQ(View().banner->Message(), "Out of moves!");
    ASSERT_TRUE(StepUntil([&] { return State().IsLevelComplete(); }, 2.0f));
    EXPECT_FALSE(State().WasDailyPuzzleCompleted());
    EXPECT_FALSE(Store().HasDailyPuzzleBeenCompleted(index));
    ExpectRetryLeavesTheDayAttempted(index);
}

TEST_F(StackerScene, ArrowsAndSpaceMoveAnItem) {
    OpenFirstStacker();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(WaitUntilStill());
    const int before = Grid().MovesRemaining();
    // The cursor starts at row 4, column 2; down to the bottom row's middle item, then left.
    for (int i = 0; i < 4; ++i) Key(engine::input::Key::Down);
    const int kind = Grid().At({0, 2});
    ASSERT_NE(kind, StackerGrid::ITEM_NULL);
    Key(engine::input::Key::Space);
    ASSERT_TRUE(Grid().DraggedCell().has_value());
    Key(engine::input::Key::Left);
    Key(engine::input::Key::Space);
    EXPECT_EQ(Grid().MovesRemaining(), before - 1);
    EXPECT_FALSE(Grid().DraggedCell().has_value());
    ASSERT_TRUE(WaitUntilStill());
}

TEST_F(StackerScene, TapThenTapANeighbourMovesTheItem) {
    OpenFirstStacker();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(WaitUntilStill());
    auto line = StackerSolver::Solution(BoardNow(), Grid().MovesRemaining());
    ASSERT_TRUE(line && !line->empty());
    const StackerSolver::Move& move = line->front();
    const BoardCell from{move.fromRow, move.fromCol}, to{move.toRow, move.toCol};
    const int moves = Grid().MovesRemaining();
    const StackerSolver::Board before = BoardNow();
    // Tapped twice: picked up, put down.
    for (int i = 0; i < 2; ++i) {
        TouchDown(ScreenOf(from));
        TouchUp(ScreenOf(from));
    }
    EXPECT_FALSE(Grid().DraggedCell().has_value());
    EXPECT_FALSE(View().ItemAt(from)->selectorSprite->activeSelf());
    // Tapped, then its neighbour tapped: the move.
    TouchDown(ScreenOf(from));
    TouchUp(ScreenOf(from));
    EXPECT_TRUE(View().ItemAt(from)->selectorSprite->activeSelf());
    TouchDown(ScreenOf(to));
    TouchUp(ScreenOf(to));
    EXPECT_EQ(Grid().MovesRemaining(), moves - 1);
    ASSERT_TRUE(WaitUntilStill());
    EXPECT_EQ(BoardNow(), StackerSolver::Apply(before, move));
}

TEST_F(StackerScene, NoDragWhileItemsAreStillFalling) {
    OpenFirstStacker();
    if (HasFatalFailure()) return;
    // The board falls in when the scene starts: a drag now takes nothing.
    ASSERT_FALSE(View().ItemsAreReady());
    TouchDown(ScreenOf({0, 2}));
    EXPECT_FALSE(Grid().DraggedCell().has_value());
    TouchUp(ScreenOf({0, 2}));
    ASSERT_TRUE(WaitUntilStill());
    // A move, and at once another: refused until the first one's items are at rest.
    const int moves = Grid().MovesRemaining();
    Drag(ScreenOf({0, 0}), ScreenOf({1, 0}));
    EXPECT_EQ(Grid().MovesRemaining(), moves - 1);
    ASSERT_FALSE(View().ItemsAreReady());
    Drag(ScreenOf({0, 4}), ScreenOf({1, 4}));
    EXPECT_EQ(Grid().MovesRemaining(), moves - 1);
}

}  // namespace
}  // namespace daily::test
