// The peg-jump daily puzzle "DailyPuzzle.001" played by touches from a generated catalogue:
// solved to one marble along the solver's line, the day is completed in the save file and the
// window's Next leads on to the next day's board; undo by its button; the keyboard cursor.
#include <bit>
#include <vector>

#include "daily/boards/hop_board.h"
#include "daily/generator/peg_solver.h"
#include "daily/scenes/daily_banner.h"
#include "daily/scenes/hop_board_view.h"
#include "daily/scenes/hop_seat.h"
#include "engine/core/world.h"
#include "tests/daily/scenes/board_scene_fixture.h"

namespace daily::test {
namespace {

class HopScene : public BoardSceneFixture {
protected:
    HopBoardView& View() { return *runtime->world().FindObjectOfType<HopBoardView>(); }
    HopBoard& Board() { return *View().board(); }
    static BoardCell CellOf(std::uint32_t bit) {
        const int k = std::countr_zero(bit);
        return {k / HopBoard::SIZE, k % HopBoard::SIZE};
    }
    Vec2 ScreenOf(BoardCell seat) { return ScreenOfWorld(HopSeat::Position(seat)); }
    void OpenFirstPegJump() {
        index = FirstOfType(DailyPuzzlePersistentStateSaverV1::DAILY_PUZZLE_HOP_V1);
        Open(index, app::scenes::PEG_JUMP_DAILY_PUZZLE);
    }
    std::uint16_t index = 0;
};

TEST_F(HopScene, SolvedByTouchesCompletesTheDayAndLeadsToTheNextPuzzle) {
    OpenFirstPegJump();
    if (HasFatalFailure()) return;
    ASSERT_NE(View().board(), nullptr);
    EXPECT_TRUE(Store().HasDailyPuzzleBeenAttempted(index));
    EXPECT_FALSE(Store().HasDailyPuzzleBeenCompleted(index));
    // The first visit shows the instruction until a marble is picked up.
    ASSERT_NE(View().banner, nullptr);
    EXPECT_TRUE(View().banner->IsShown());
    EXPECT_EQ(View().banner->Message(), "Eliminate all the marbles except one!");

    const std::uint32_t start = Board().MarbleMask();
    auto line = PegSolver::Instance().SolutionLine(start);
    ASSERT_TRUE(line.has_value());
    ASSERT_FALSE(line->empty());
    std::uint32_t expected = start;
    for (const PegJump& jump : *line) {
        Drag(ScreenOf(CellOf(jump.from)), ScreenOf(CellOf(jump.to)));
        expected = PegJumps::Apply(jump, expected);
        ASSERT_EQ(Board().MarbleMask(), expected);
        Frames(5);
    }
    EXPECT_FALSE(View().banner->IsShown());
    EXPECT_TRUE(Store().GetFlag(save::PersistentStateSaverV1::TUTORIAL_FLAG_INDEX,
                                HopBoard::DAILY_PUZZLE_TUTORIAL_FLAG_BIT));
    EXPECT_EQ(level::SoundLog::Count("ballHitBall"), static_cast<int>(line->size()));

    ASSERT_TRUE(StepUntil([&] { return State().IsLevelComplete(); }, 1.0f));
    EXPECT_TRUE(State().WasDailyPuzzleCompleted());
    // The completion is written half a second later, with the window.
    EXPECT_TRUE(StepUntil([&] { return Store().HasDailyPuzzleBeenCompleted(index); }, 1.0f));
    EXPECT_FALSE(View().undoButton->interactable());

    ExpectNextLeadsOnAndTheDaySaved(index);
}

// Jumps that end with more than one marble and no jump left (depth first, first found).
bool FindStuckLine(std::uint32_t mask, std::vector<PegJump>& line) {
    bool any = false;
    for (const PegJump& jump : PegJumps::All()) {
        if (!PegJumps::Applies(jump, mask)) continue;
        any = true;
        line.push_back(jump);
        if (FindStuckLine(PegJumps::Apply(jump, mask), line)) return true;
        line.pop_back();
    }
    return !any && std::popcount(mask) > 1;
}

TEST_F(HopScene, StuckEndsUnsolvedAndTheDayIsOnlyAttempted) {
    OpenFirstPegJump();
    if (HasFatalFailure()) return;
    std::vector<PegJump> line;
    ASSERT_TRUE(FindStuckLine(Board().MarbleMask(), line));
    ASSERT_FALSE(line.empty());
    for (const PegJump& jump : line) {
        Drag(ScreenOf(CellOf(jump.from)), ScreenOf(CellOf(jump.to)));
        Frames(3);
    }
    EXPECT_TRUE(View().banner->IsShown());
    EXPECT_EQ(View().banner->Message(), "No more moves are possible!");
    EXPECT_FALSE(View().undoButton->interactable());  // the puzzle has ended
    // The level state is told 0.75 s after the banner.
    ASSERT_TRUE(StepUntil([&] { return State().IsLevelComplete(); }, 1.5f));
    EXPECT_FALSE(State().WasDailyPuzzleCompleted());
    ExpectRetryLeavesTheDayAttempted(index);
}

TEST_F(HopScene, UndoButtonTakesBackTheJumps) {
    OpenFirstPegJump();
    if (HasFatalFailure()) return;
    const std::uint32_t start = Board().MarbleMask();
    auto line = PegSolver::Instance().SolutionLine(start);
    ASSERT_TRUE(line && line->size() >= 2);
    EXPECT_FALSE(View().undoButton->interactable());
    for (int i = 0; i < 2; ++i) {
        Drag(ScreenOf(CellOf((*line)[i].from)), ScreenOf(CellOf((*line)[i].to)));
    }
    Frames(2);
    ASSERT_TRUE(View().undoButton->interactable());
    Tap(View().undoButton->object());
    EXPECT_EQ(Board().MarbleMask(), PegJumps::Apply((*line)[0], start));
    Tap(View().undoButton->object());
    Frames(2);
    EXPECT_EQ(Board().MarbleMask(), start);
    EXPECT_FALSE(View().undoButton->interactable());
    // Undo with a marble picked up by a tap: the marble goes back, then the jump is undone;
    // no marble appears or vanishes.
    Drag(ScreenOf(CellOf((*line)[0].from)), ScreenOf(CellOf((*line)[0].to)));
    const BoardCell held = CellOf((*line)[1].from);
    TouchDown(ScreenOf(held));
    TouchUp(ScreenOf(held));
    ASSERT_TRUE(Board().IsDraggingInProgress());
    Tap(View().undoButton->object());
    EXPECT_FALSE(Board().IsDraggingInProgress());
    EXPECT_EQ(Board().MarbleMask(), start);
    Frames(2);
    // The marbles shown are the marbles of the board.
    for (HopSeat* seat : View().seats) {
        EXPECT_EQ(seat->marble->activeSelf(), Board().At(seat->Cell()) == HopBoard::SEAT_MARBLE)
            << seat->row << "," << seat->col;
    }
}

TEST_F(HopScene, IllegalDropReturnsTheMarble) {
    OpenFirstPegJump();
    if (HasFatalFailure()) return;
    const std::uint32_t start = Board().MarbleMask();
    const BoardCell from = CellOf(start & (~start + 1));  // the lowest marble
    // One seat to the side is never a landing: jumps go two seats.
    const BoardCell beside{from.row, from.col < 2 ? from.col + 1 : from.col - 1};
    Drag(ScreenOf(from), ScreenOf(beside));
    EXPECT_EQ(Board().MarbleMask(), start);
    EXPECT_FALSE(Board().IsDraggingInProgress());
    HopSeat* seat = View().SeatAt(from);
    EXPECT_EQ(seat->marble->transform().position().xy(), HopSeat::Position(from));
    EXPECT_GE(level::SoundLog::Count("ballHitSeat"), 2);  // picked up, put back
}

TEST_F(HopScene, TapThenTapALandingJumps) {
    OpenFirstPegJump();
    if (HasFatalFailure()) return;
    const std::uint32_t start = Board().MarbleMask();
    auto line = PegSolver::Instance().SolutionLine(start);
    ASSERT_TRUE(line && line->size() >= 2);
    const BoardCell from = CellOf((*line)[0].from), to = CellOf((*line)[0].to);
    // A tap picks the marble up and leaves its landings lit.
    TouchDown(ScreenOf(from));
    TouchUp(ScreenOf(from));
    EXPECT_TRUE(Board().IsDraggingInProgress());
    EXPECT_TRUE(View().SeatAt(to)->seatTarget->activeSelf());
    // A tap on an empty seat that is no landing puts it back.
    BoardCell nowhere{-1, -1};
    for (HopSeat* seat : View().seats) {
        if (Board().At(seat->Cell()) == HopBoard::SEAT_EMPTY && !seat->seatTarget->activeSelf()) {
            nowhere = seat->Cell();
        }
    }
    ASSERT_GE(nowhere.row, 0);
    TouchDown(ScreenOf(nowhere));
    TouchUp(ScreenOf(nowhere));
    EXPECT_FALSE(Board().IsDraggingInProgress());
    EXPECT_FALSE(View().SeatAt(to)->seatTarget->activeSelf());
    EXPECT_EQ(Board().MarbleMask(), start);
    // Picked up again, the tap on the landing jumps.
    TouchDown(ScreenOf(from));
    TouchUp(ScreenOf(from));
    TouchDown(ScreenOf(to));
    TouchUp(ScreenOf(to));
    EXPECT_EQ(Board().MarbleMask(), PegJumps::Apply((*line)[0], start));
    EXPECT_FALSE(Board().IsDraggingInProgress());
}

TEST_F(HopScene, ArrowsAndSpaceJumpAMarble) {
    OpenFirstPegJump();
    if (HasFatalFailure()) return;
    const std::uint32_t start = Board().MarbleMask();
    auto line = PegSolver::Instance().SolutionLine(start);
    ASSERT_TRUE(line && !line->empty());
    const BoardCell from = CellOf((*line)[0].from), to = CellOf((*line)[0].to);
    // The cursor starts in the middle; up is towards row 0.
    BoardCell cursor{2, 2};
    auto walk = [&](BoardCell target) {
        while (cursor.row != target.row) {
            Key(target.row < cursor.row ? engine::input::Key::Up : engine::input::Key::Down);
            cursor.row += target.row < cursor.row ? -1 : 1;
        }
        while (cursor.col != target.col) {
            Key(target.col > cursor.col ? engine::input::Key::Right : engine::input::Key::Left);
            cursor.col += target.col > cursor.col ? 1 : -1;
        }
    };
    walk(from);
    Key(engine::input::Key::Space);
    EXPECT_TRUE(Board().IsDraggingInProgress());
    walk(to);
    Key(engine::input::Key::Space);
    EXPECT_EQ(Board().MarbleMask(), PegJumps::Apply((*line)[0], start));
    EXPECT_TRUE(View().cursorPicture->activeSelf());
    // Backspace is the undo button.
    Key(engine::input::Key::Backspace);
    EXPECT_EQ(Board().MarbleMask(), start);
}

}  // namespace
}  // namespace daily::test
