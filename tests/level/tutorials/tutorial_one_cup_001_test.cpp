// Level 1's walk-through: its hints follow the player by the first rule that applies, and it
// never shows to a player who has completed level 1.
#include <gtest/gtest.h>

#include "app/global_state.h"
#include "level/parts/two_sided_switch.h"
#include "level/screen/selector.h"
#include "level/tutorials/tutorial_one_cup_001.h"
#include "level/tutorials/piece_demo.h"
#include "save/persistent_state_saver_v1.h"
#include "tests/level/level_fixture.h"

namespace level::test {
namespace {

using Situation = TutorialOneCup001::Situation;

// One row of the table: a situation, the side that solves the level, and the hints expected. When
// `changed` is false the other expected values are not compared, because the hints on screen are
// to stay as they are.
struct HintCase {
    const char* what;
    Situation situation;
    bool solvingSideLeft;
    bool modal2, modal3, modal4;
    bool changed, select, complete;
};

// {runningOrDone, inventoryCount, dragging, hasSwitch, switchPointsLeft}
const HintCase HINT_CASES[] = {
    {"nothing placed: drag it on", {false, 1, false, false, false}, true, 1, 0, 0, 1, 0, 0},
    {"a run goes on: no hint", {true, 0, false, true, true}, true, 0, 0, 0, 1, 0, 0},
    {"a run before placing: still no hint", {true, 1, false, false, false}, true, 0, 0, 0, 1, 0, 0},
    {"carrying the switch: no hint", {false, 0, true, true, false}, true, 0, 0, 0, 1, 0, 0},
    {"placed, pointing away: flip it", {false, 0, false, true, false}, true, 0, 1, 0, 1, 1, 0},
    {"flipped to the solving side: run", {false, 0, false, true, true}, true, 0, 0, 1, 1, 0, 1},
    {"solving side right, placed right: run", {false, 0, false, true, false}, false, 0, 0, 1, 1, 0, 1},
    {"solving side right, flipped left: flip back", {false, 0, false, true, true}, false, 0, 1, 0, 1, 1, 0},
    {"no switch among the halted objects: unchanged", {false, 0, false, false, false}, true, 0, 0, 0, 0, 0, 0},
    {"the drag hint wins over a carried piece", {false, 1, true, false, false}, true, 1, 0, 0, 1, 0, 0},
};

// Follow is called with plain values and needs no scene, so the order of its rules can be checked
// row by row. A run beats the drag hint (running with 1 in the tray gives no hint), and the drag
// hint beats dragging (1 in the tray while dragging still gives modal2).
TEST(TutorialOneCup001Hints, TheFirstRuleThatAppliesDecides) {
    for (const HintCase& c : HINT_CASES) {
        SCOPED_TRACE(c.what);
        // With the tray empty and nothing running or dragged, the switch is compared with the
        // solving side. Pointing left when left solves gives modal4 and `complete`; pointing left
        // when right solves gives modal3 and `selectSwitch`.
        TutorialOneCup001::Hints h = TutorialOneCup001::Follow(c.situation, c.solvingSideLeft);
        EXPECT_EQ(h.changed, c.changed);
        if (!c.changed) continue;
        EXPECT_EQ(h.modal2, c.modal2);
        EXPECT_EQ(h.modal3, c.modal3);
        EXPECT_EQ(h.modal4, c.modal4);
        EXPECT_EQ(h.selectSwitch, c.select);
        EXPECT_EQ(h.complete, c.complete);
    }
}

// Runs the same hints in a real level 1, where they must reach the windows, the selector and the
// saved flag. Open fills `state`, so it comes first in each test.
class LevelOneTutorial : public LevelFixture {
protected:
    // Level 1 is marked complete before the scene is built, so the tutorial finds the player's
    // progress when it starts. Only two frames run here; the tests add 40 more before they look at
    // the introduction.
    TutorialOneCup001* Open(bool levelOneComplete) {
        EstablishApplication();
        if (levelOneComplete) app::GlobalState::instance->GetPersistentState().SetLevelComplete(1);
        LevelSceneOptions options;
        options.withApplicationObject = false;
        state = BuildLevelScene(runtime->world(), Load("Level.001"), options, {true, {}});
        Frames(2);
        return runtime->world().FindObjectOfType<TutorialOneCup001>();
    }
    LevelState* state = nullptr;
};

// The tutorial's own bit is never set here, so completing level 1 must be enough by itself to keep
// the windows down. The last check confirms that staying hidden does not set the bit either.
TEST_F(LevelOneTutorial, APlayerWhoCompletedLevelOneNeverSeesItEvenWithItsBitClear) {
    TutorialOneCup001* tutorial = Open(true);
    ASSERT_NE(tutorial, nullptr);
    Frames(40);
    EXPECT_FALSE(tutorial->IsActive());
    EXPECT_FALSE(tutorial->UIBlocker->activeInHierarchy());
    for (engine::Object* hint : {tutorial->Modal2, tutorial->Modal3, tutorial->Modal4})
        EXPECT_FALSE(hint->activeSelf());
    EXPECT_FALSE(state->IsTutorialInProgress());
    EXPECT_TRUE(state->IsPulsingAllowed());
    EXPECT_EQ(runtime->world().FindObjectOfType<PieceDemo>(), nullptr);
    EXPECT_FALSE(app::GlobalState::instance->GetPersistentState().GetFlag(
        save::PersistentStateSaverV1::TUTORIAL_FLAG_INDEX, TutorialOneCup001::FLAG_BIT));
}

// Closing the introduction releases the level and brings up the drag hint, but the tutorial is not
// finished: its bit stays clear until the switch is placed on the solving side, as the next test
// shows.
TEST_F(LevelOneTutorial, TheIntroductionHoldsTheLevelUntilClosedAndSetsNoBit) {
    TutorialOneCup001* tutorial = Open(false);
    ASSERT_NE(tutorial, nullptr);
    Frames(40);
    EXPECT_TRUE(tutorial->IsActive());
    EXPECT_TRUE(tutorial->Modal1a->activeInHierarchy());
    EXPECT_TRUE(state->IsTutorialInProgress());
    EXPECT_FALSE(state->IsPulsingAllowed());
    // The demonstration runs in the window; no hint shows over the introduction.
    auto* demo = runtime->world().FindObjectOfType<PieceDemo>();
    ASSERT_NE(demo, nullptr);
    EXPECT_TRUE(demo->started);
    EXPECT_FALSE(tutorial->Modal2->activeSelf());

    tutorial->CloseModal1a();
    Frames(2);
    EXPECT_FALSE(tutorial->UIBlocker->activeInHierarchy());
    EXPECT_EQ(runtime->world().FindObjectOfType<PieceDemo>(), nullptr);
    EXPECT_FALSE(state->IsTutorialInProgress());
    EXPECT_TRUE(state->IsPulsingAllowed());
    EXPECT_TRUE(tutorial->Modal2->activeSelf());  // the switch is still in the tray
    EXPECT_FALSE(app::GlobalState::instance->GetPersistentState().GetFlag(
        save::PersistentStateSaverV1::TUTORIAL_FLAG_INDEX, TutorialOneCup001::FLAG_BIT));
}

// Walks through the hints in the order a player meets them: drag, run, flip, run again, then none.
// Each step starts from the state the one before left, so the order of the steps matters.
TEST_F(LevelOneTutorial, HintsFollowThePlacedSwitchAndTheRun) {
    TutorialOneCup001* tutorial = Open(false);
    ASSERT_NE(tutorial, nullptr);
    Frames(40);
    tutorial->CloseModal1a();
    Frames(2);
    ASSERT_TRUE(tutorial->Modal2->activeSelf());
    // Placed the way the level is solved (right): the run hint, and the tutorial's bit.
    ASSERT_EQ(PlacePieces(*state, {{0, "Switch.TwoSided", 0}}), 1);
    Frames(3);
    EXPECT_FALSE(tutorial->Modal2->activeSelf());
    EXPECT_FALSE(tutorial->Modal3->activeSelf());
    EXPECT_TRUE(tutorial->Modal4->activeSelf());
    EXPECT_TRUE(tutorial->tutorialCompleted);
    EXPECT_TRUE(app::GlobalState::instance->GetPersistentState().GetFlag(
        save::PersistentStateSaverV1::TUTORIAL_FLAG_INDEX, TutorialOneCup001::FLAG_BIT));
    // Turned away: the flip hint, with the switch selected so its arrow shows.
    auto* piece = runtime->world().FindObjectOfType<TwoSidedSwitch>();
    ASSERT_NE(piece, nullptr);
    // One call turns the switch away from the solving side and a second brings it back. After the
    // first, modal3 replaces modal4 although the tutorial is already complete, so the hints go on
    // following the switch.
    piece->CycleStartPosition();
    Frames(2);
    EXPECT_TRUE(tutorial->Modal3->activeSelf());
    EXPECT_FALSE(tutorial->Modal4->activeSelf());
    // The selector must exist before it is asked for its selection. That selection is the visible
    // result of `selectSwitch` in the table, which goes with modal3 alone.
    ASSERT_NE(state->GetLevelScreen().selector, nullptr);
    EXPECT_EQ(state->GetLevelScreen().selector->GetSelectedObject(), piece);
    // Back, then Go: every hint goes while the marble runs.
    piece->CycleStartPosition();
    Frames(2);
    // The run hint is confirmed to be up again before Run, so that its absence afterwards can be
    // put down to the run.
    EXPECT_TRUE(tutorial->Modal4->activeSelf());
    state->Run();
    Frames(2);
    for (engine::Object* hint : {tutorial->Modal2, tutorial->Modal3, tutorial->Modal4})
        EXPECT_FALSE(hint->activeSelf());
}

}  // namespace
}  // namespace level::test
