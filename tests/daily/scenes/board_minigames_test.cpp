// Minigames 6 and 7 are the daily boards in minigame mode: played for coins by touches until
// their rounds or moves run out, they end the minigame and keep its high score.
#include <gtest/gtest.h>

#include "daily/scenes/hop_board_view.h"
#include "daily/scenes/hop_seat.h"
#include "daily/scenes/stacker_grid_view.h"
#include "tests/daily/scenes/board_scene_fixture.h"

namespace daily::test {
namespace {

class BoardMinigames : public BoardSceneFixture {
protected:
    void SetUp() override {
        // The base comes first, because it sets up the runtime whose scenes are registered here.
        BoardSceneFixture::SetUp();
        runtime->scenes().Register("MiniGame.006", BuildPegJumpMinigameScene);
        runtime->scenes().Register("MiniGame.007", BuildStackerMinigameScene);
    }
    // Loading is asynchronous, so a few frames pass before the active scene is checked. A failed
    // ASSERT leaves only this function, which is why the tests check HasFatalFailure after calling
    // it.
    void OpenMinigame(const std::string& scene) {
        ASSERT_TRUE(runtime->scenes().LoadSceneAsync(scene));
        Frames(4);
        ASSERT_EQ(runtime->scenes().activeSceneName(), scene);
    }
};

TEST_F(BoardMinigames, PegJumpIsPlayedForCoinsUntilItsRoundsRunOut) {
    OpenMinigame("MiniGame.006");
    if (HasFatalFailure()) return;
    level::LevelState& state = *level::LevelState::Of(*runtime);
    EXPECT_TRUE(state.SceneIsMinigame());
    EXPECT_EQ(state.persistentStateLevelNum, 6);
    HopBoardView& view = *runtime->world().FindObjectOfType<HopBoardView>();
    ASSERT_NE(view.board(), nullptr);
    // Jump along the trail, coin after coin, by touches, until the game ends.
    for (int turn = 0; turn < 600 && !state.IsLevelComplete(); ++turn) {
        // The board is fetched anew each turn, so the loop holds no reference from one round to
        // the next.
        HopBoard& board = *view.board();
        auto from = board.GetCurrentMarblePosition();
        // With no current marble there are no targets, and the turn only lets frames pass.
        std::vector<BoardCell> targets = from ? board.AvailableSeatTargets(*from) : std::vector<BoardCell>{};
        if (!targets.empty() && board.MoveIsAllowed()) {
            Drag(ScreenOfWorld(HopSeat::Position(*from)), ScreenOfWorld(HopSeat::Position(targets.front())));
        }
        // Frames run even when no jump was made, so that the game can move on to a state where one
        // is allowed.
        Frames(6);
    }
    // Also fails if the 600 turns ran out before the game ended.
    ASSERT_TRUE(state.IsLevelComplete());
    EXPECT_GT(state.GetCoinsEarned(), 0u);
    // The window comes some time after completion, and the stored score is read only once it is
    // shown.
    ASSERT_TRUE(StepUntil([&] { return state.IsLevelCompleteWindowShown(); }, 5.0f));
    // The high score is kept under the minigame's number, and after this first play it equals the
    // coins earned.
    EXPECT_EQ(Store().GetMinigameHiScore(6), state.GetCoinsEarned());
}

TEST_F(BoardMinigames, TheStackerMinigameOpensInMinigameModeWithItsMoves) {
    OpenMinigame("MiniGame.007");
    if (HasFatalFailure()) return;
    level::LevelState& state = *level::LevelState::Of(*runtime);
    EXPECT_TRUE(state.SceneIsMinigame());
    EXPECT_EQ(state.persistentStateLevelNum, 7);
    StackerGridView& view = *runtime->world().FindObjectOfType<StackerGridView>();
    ASSERT_NE(view.grid(), nullptr);
    EXPECT_GT(view.grid()->MovesRemaining(), 0);
    // The same grid serves the daily puzzle too, so its mode is checked as well as its moves.
    EXPECT_FALSE(view.grid()->IsDailyPuzzle());
}

}  // namespace
}  // namespace daily::test
