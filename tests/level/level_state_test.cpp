// The level state's rules: completion, stars, watching again, replays, the progress store,
// minigame and daily puzzle ends, and the completion music.
#include <gtest/gtest.h>

#include "audio/music_manager.h"
#include "level/parts/ball.h"
#include "level/rules/level_analytics.h"
#include "level/parts/track_component.h"
#include "tests/level/level_fixture.h"

namespace level::test {
namespace {

using audio::MusicManager;

// Stands in for the analytics service and counts the reports, so a test can tell an event sent
// once from one sent twice.
struct AnalyticsRecorder : LevelAnalytics {
    int completions = 0;
    int attempts = 0;
    void LevelComplete(const LevelState&) override { ++completions; }
    void DailyPuzzleAttempt(std::uint16_t) override { ++attempts; }
};

class LevelStateTest : public LevelFixture {
protected:
    // The base set-up has to come first, because it prepares the runtime that the recorder is
    // registered with. The recorder is a plain member, so a second SetUp within one test does not
    // clear its counts.
    void SetUp() override {
        LevelFixture::SetUp();
        runtime->services().Provide<LevelAnalytics>(&analytics);
    }
    // The cast is unchecked: the state must have been built with a LevelScreenRecorder as its
    // screen.
    LevelScreenRecorder& Screen(LevelState& state) {
        return static_cast<LevelScreenRecorder&>(state.GetLevelScreen());
    }
    // Runs until the completion window is open (or the run is over).
    bool RunToWindow(LevelState& state) {
        state.Run();
        // The wait also ends when the run stops, so a failed run does not use up the whole time
        // limit. The last condition then tells the two endings apart.
        return StepUntil([&] {
                   return state.IsLevelCompleteWindowShown() || !state.IsCurrentlyRunning();
               }) &&
               state.IsLevelCompleteWindowShown();
    }
    // The last music request recorded.
    static std::string LastSong() {
        // Stays empty when no song was requested. The later record overwrites the earlier one, and
        // rfind with position 0 matches only clips that begin with the prefix.
        std::string song;
        for (const SoundRecord& r : SoundLog::Records()) {
            if (r.clip.rfind("song:", 0) == 0) song = r.clip;
        }
        return song;
    }
    AnalyticsRecorder analytics;
};

// Four switch points far from the marble's fall, so pieces placed there change nothing but the
// count.
LevelFile FourSwitchesAside(int goal) {
    LevelFile f = Machines::DropIntoCup("Yellow", {"Yellow"});
    f.yellowBallTarget = 1;
    f.initialTwoSidedSwitchCount = 4;
    f.piecesToUseGoal = goal;
    f.attachments = {{-1.0f, 1.5f}, {-1.0f, 0.5f}, {1.0f, 1.5f}, {1.0f, 0.5f}};
    return f;
}

// Numbers the pieces from 0, so Pieces(3) uses 0, 1 and 2. The level above offers four switches,
// which makes 4 the largest useful count.
std::vector<SolutionPiece> Pieces(int count) {
    std::vector<SolutionPiece> pieces;
    for (int i = 0; i < count; ++i) pieces.push_back({i, "Switch.TwoSided", 0});
    return pieces;
}

TEST_F(LevelStateTest, StarsFollowThePiecesUsedAgainstTheGoal) {
    struct Case {
        int used;
        int stars;
    };
    // With a goal of 2, meeting it gives three stars and every piece beyond it costs one: 3 pieces
    // give two stars, 4 give one.
    for (Case c : {Case{2, 3}, Case{3, 2}, Case{4, 1}}) {
        SCOPED_TRACE(c.used);
        // The test framework has already run SetUp once before the body, so the fixture must bear
        // a second call. The pair of calls in the loop gives each case a fresh level and store.
        SetUp();
        LevelState& state = Build(FourSwitchesAside(2));
        // Checks that the pieces were really placed; otherwise the stars would be judged on a
        // smaller count.
        ASSERT_EQ(PlacePieces(state, Pieces(c.used)), c.used);
        ASSERT_TRUE(RunToWindow(state));
        EXPECT_EQ(state.GetPiecesUsed(), c.used);
        EXPECT_EQ(state.GetStarsCollected(), c.stars);
        // Stars are stored one by one, not as a number. For 3 pieces, stars 1 and 2 must be
        // present and star 3 absent.
        for (std::uint8_t star = 1; star <= 3; ++star) {
            EXPECT_EQ(Store().IsStarCollected(5, star), star <= c.stars) << int(star);
        }
        EXPECT_TRUE(Store().IsLevelComplete(5));
        TearDown();
    }
}

TEST_F(LevelStateTest, AJewelLeftOnTheBoardKeepsTheLevelOpenAndCountsStartAgain) {
    LevelFile f = Machines::DropIntoCup("Yellow", {"Yellow"});
    f.yellowBallTarget = 1;
    // The run has to end by itself, since completion will not end it. The waits below allow 3
    // seconds, longer than this limit.
    f.maxRunSeconds = 2.0f;
    f.parts.push_back(Machines::Part("Jewel", 1.0f, 1.5f));  // nothing passes it
    LevelState& state = Build(f);
    state.Run();
    ASSERT_TRUE(StepUntil([&] { return state.GetYellowBallsCollected() == 1; }, 3.0f));
    ASSERT_TRUE(StepUntil([&] { return !state.IsCurrentlyRunning(); }, 3.0f));
    EXPECT_FALSE(state.IsLevelComplete());
    state.Run();
    // Checked before another frame is stepped: Run itself clears the marble count, while the
    // number of runs goes on rising.
    EXPECT_EQ(state.GetYellowBallsCollected(), 0);
    EXPECT_EQ(state.GetRunsUsed(), 2);
}

TEST_F(LevelStateTest, ADeliveryAfterCompletionOnlyCounts) {
    LevelFile f = Machines::DropIntoCup("Yellow", {"Yellow"});
    f.yellowBallTarget = 1;
    LevelState& state = Build(f);
    state.Run();
    ASSERT_TRUE(StepUntil([&] { return state.IsLevelComplete(); }));
    // Falls between completion and the opening of the window, the gap in which a second completion
    // could be started. With the cup's own marble and the delivery made after the window opens,
    // the count reaches 3.
    state.BallCollected("Yellow");
    ASSERT_TRUE(StepUntil([&] { return state.IsLevelCompleteWindowShown(); }));
    state.BallCollected("Yellow");
    Frames(60);
    EXPECT_EQ(state.GetYellowBallsCollected(), 3);
    EXPECT_EQ(Screen(state).levelCompleteWindowOpenCount, 1);
    EXPECT_EQ(analytics.completions, 1);
    EXPECT_EQ(Store().GetNumMinigameTokens(), 1u);
}

TEST_F(LevelStateTest, WatchingAgainReplaysWithoutCountingOrSaving) {
    LevelFile f = Machines::DropIntoCup("Yellow", {"Yellow"});
    f.yellowBallTarget = 1;
    LevelState& state = Build(f);
    ASSERT_TRUE(RunToWindow(state));
    // Taken after the first completion, so the token it earned is already included and the replay
    // must leave the number as it is.
    std::uint32_t tokens = Store().GetNumMinigameTokens();
    float playTime = state.GetTimeSinceLevelStarted();

    state.WatchAgain();
    // WatchAgain starts the machine without a call to Run, which is why the runs used stay at 1
    // although the window opens a second time.
    EXPECT_TRUE(state.IsWatchingAgain());
    EXPECT_TRUE(state.IsCurrentlyRunning());
    EXPECT_FALSE(Screen(state).levelCompleteWindowShown);
    // The marble is back at its start and falls again.
    ASSERT_TRUE(StepUntil([&] { return state.IsLevelCompleteWindowShown(); }));
    EXPECT_EQ(state.GetRunsUsed(), 1);
    EXPECT_EQ(Screen(state).levelCompleteWindowOpenCount, 2);
    EXPECT_EQ(analytics.completions, 1);
    EXPECT_EQ(Store().GetNumMinigameTokens(), tokens);
    // The play time was read when the window first opened, so neither the open window nor the
    // replay may add to it.
    EXPECT_FLOAT_EQ(state.GetTimeSinceLevelStarted(), playTime);
}

TEST_F(LevelStateTest, ReplayingACompletedLevelGivesNoTokenButStarsAccumulate) {
    // First visit: four pieces against a goal of two, one star and a token.
    {
        // The reference stays inside this block because the scene it belongs to is destroyed
        // before the second visit.
        LevelState& state = Build(FourSwitchesAside(2));
        PlacePieces(state, Pieces(4));
        ASSERT_TRUE(RunToWindow(state));
        // Still false although the level has just been completed: the value describes the moment
        // the level started.
        EXPECT_FALSE(state.WasLevelAlreadyCompletedAtStart());
    }
    EXPECT_EQ(Store().GetNumMinigameTokens(), 1u);
    EXPECT_TRUE(Store().IsStarCollected(5, 1));
    EXPECT_FALSE(Store().IsStarCollected(5, 3));
    // Second visit (the same application object): the goal met.
    runtime->world().DestroySceneObjects();
    Frames(1);
    LevelState& again = Build(FourSwitchesAside(2), false);
    EXPECT_TRUE(again.WasLevelAlreadyCompletedAtStart());
    PlacePieces(again, Pieces(2));
    ASSERT_TRUE(RunToWindow(again));
    EXPECT_EQ(Store().GetNumMinigameTokens(), 1u);
    for (std::uint8_t star = 1; star <= 3; ++star) EXPECT_TRUE(Store().IsStarCollected(5, star));
    // The first visit earned one star and the second three, but the total is 3 and not 4, because
    // a star already held is not counted again.
    again.UpdateNumStars();
    EXPECT_EQ(Screen(again).numStarsText, "x 3");
}

TEST_F(LevelStateTest, CompletionMusicFollowsTheStars) {
    struct Case {
        int used;
        int song;
    };
    // Against the goal of 2, two pieces earn three stars and the great song, three pieces earn two
    // stars and the good one.
    for (Case c :
         {Case{2, MusicManager::SONG_COMPLETE_GREAT}, Case{3, MusicManager::SONG_COMPLETE_GOOD}}) {
        SetUp();
        LevelState& state = Build(FourSwitchesAside(2));
        PlacePieces(state, Pieces(c.used));
        EXPECT_EQ(LastSong(), "song:" + std::to_string(MusicManager::SONG_LEVEL));
        ASSERT_TRUE(RunToWindow(state));
        EXPECT_EQ(LastSong(), "song:" + std::to_string(c.song)) << c.used;
        TearDown();
    }
}

TEST_F(LevelStateTest, MinigameEndsOnceAndZeroDoesNotBeatZero) {
    LevelFile f = Machines::Empty(3);
    LevelSceneOptions options;
    options.withScreen = false;
    // A minigame scene: the level state is configured before its set-up runs.
    LevelState* state = nullptr;
    {
        engine::World::ConstructionScope scope(runtime->world());
        state = BuildLevelScene(runtime->world(), f, options);
        state->SetPlayMode(std::make_unique<MinigameMode>());
    }
    Frames(2);
    EXPECT_EQ(Screen(*state).minigameScoreText, "Score: 0");
    state->SetMinigameComplete();
    // The score of 0 only equals the stored best, and a high score has to exceed it.
    EXPECT_FALSE(state->IsMinigameHiScore());
    // Coins added after the end come too late: the window keeps the +0 written by the first
    // report.
    state->AddToCoinsEarned(40);
    state->SetMinigameComplete();  // the second report changes nothing
    EXPECT_EQ(Screen(*state).coinsEarnedText, "+0");
    EXPECT_EQ(Screen(*state).CountCalls("ShowMinigameMessage(3)"), 1);
    EXPECT_EQ(state->GetStarsCollected(), 0);
}

TEST_F(LevelStateTest, AnAbandonedDailyPuzzleStoresOnlyTheAttemptAndStopsTheMusic) {
    // The index must be set before the scene is built, because the attempt is stored under it
    // during set-up.
    EstablishApplication().SetDailyPuzzleIndex(12);
    LevelState* state = nullptr;
    {
        engine::World::ConstructionScope scope(runtime->world());
        state =
            BuildLevelScene(runtime->world(), Machines::Empty(1), LevelSceneOptions{false, false});
        state->SetPlayMode(std::make_unique<DailyPuzzleMode>());
    }
    Frames(2);
    // The attempt counts as soon as the puzzle is set up, before any run or result.
    EXPECT_EQ(analytics.attempts, 1);
    EXPECT_TRUE(Store().HasDailyPuzzleBeenAttempted(12));
    EXPECT_EQ(Screen(*state).levelTitleText, "Daily Puzzle");
    state->SetDailyPuzzleComplete(false);
    state->SetDailyPuzzleComplete(true);  // a second report changes nothing
    ASSERT_TRUE(StepUntil([&] { return state->IsLevelCompleteWindowShown(); }, 2.0f));
    // The first report decides, so the later success neither marks the puzzle as completed nor
    // earns a token.
    EXPECT_FALSE(state->WasDailyPuzzleCompleted());
    EXPECT_FALSE(Store().HasDailyPuzzleBeenCompleted(12));
    EXPECT_EQ(LastSong(), "song:0");
    EXPECT_EQ(Store().GetNumMinigameTokens(), 0u);
    EXPECT_FALSE(Store().HasCompletedAnyPuzzle());
}

}  // namespace
}  // namespace level::test
