// The level screen in minigames and daily puzzles: the windows they swap in, the buttons and
// medals of their timed end, the pause modal and the theme manager, and where the daily
// navigation leads.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "level/rules/daily_puzzle_links.h"
#include "level/screen/level_ui.h"
#include "tests/level/level_fixture.h"
#include "themes/title_particles.h"

namespace level::test {
namespace {

// Runs the modes against the real LevelUI instead of a recorder, so the tests read the labels,
// buttons and windows the screen itself switches.
class LevelUIModes : public LevelFixture {
protected:

    // Needs a state whose screen is a LevelUI; for another screen the cast yields null.
    static LevelUI& UI(LevelState& state) {
        return *dynamic_cast<LevelUI*>(&state.GetLevelScreen());
    }
    // Looks at the whole chain of parents, so a button inside a closed window counts as inactive.
    // A null pointer counts as inactive too, which means that a negative check also passes for an
    // object that was never built.
    static bool Active(engine::Object* o) { return o && o->activeInHierarchy(); }
    static bool Active(engine::ui::Button* b) { return b && Active(&b->object()); }
    // The key is held for one frame and released for another, so the press is seen once and the
    // next call counts as a new press.
    void PressBackKey() {
        input->KeyDown(engine::input::Key::Escape);
        Frames(1);
        input->KeyUp(engine::input::Key::Escape);
        Frames(1);
    }
    // Registers scenes that build nothing, so navigation has somewhere to arrive without loading a
    // real menu or puzzle.
    void RegisterStandIns(std::initializer_list<const char*> names) {
        for (const char* name : names) runtime->scenes().Register(name, [](engine::World&) {});
    }
    // A requested scene change is not read back at once; three frames give it time to take effect.
    // If nothing was requested, the name is that of the current scene.
    std::string SceneAfter() {
        Frames(3);
        return runtime->scenes().activeSceneName();
    }
    double Now() const { return runtime->time().time(); }
};

TEST_F(LevelUIModes, AMinigameEndShowsItsWindowItsButtonsAndTheMedalOfTheScore) {
    struct Case {
        std::uint32_t score;
        bool medalsOn;
        bool tokenWorkflow;
        const char* nextGoal;  // empty: no medal modal
    };
    const Case cases[] = {
        {30, true, false, "Score at least 50 for silver!"},  // bronze now held
        {30, false, false, ""},                              // medals off: no modal
        {10, true, true, ""},                                // no medal; bought with a token
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.score << " medals " << c.medalsOn << " token " << c.tokenWorkflow);
        SetUp();
        // The save file has to exist before the application is established, as the application
        // takes its test group from it. Group 25 shows medals and group 24 does not.
        WriteSaveFileOfTestGroup(c.medalsOn ? 25 : 24);
        EstablishApplication();
        // Activated before the scene is built, so the minigame is already marked as bought with a
        // token when its screen is set up.
        if (c.tokenWorkflow) Global().ActivateMinigameTokenWorkflow("Level.next");
        LevelState& state = BuildMode(Machines::Empty(3), Mode::Minigame);
        LevelUI& ui = UI(state);
        state.AddToCoinsEarned(c.score);
        EXPECT_EQ(ui.minigameScore->text(), "Score: " + std::to_string(c.score));
        state.SetMinigameComplete();
        EXPECT_FALSE(Active(ui.levelComplete));
        EXPECT_TRUE(Active(ui.minigameComplete));
        EXPECT_EQ(ui.coinsEarnedText->text(), "+" + std::to_string(c.score));
        // The store starts without coins, so the new total equals the score: 30 earned shows as x
        // 30.
        EXPECT_EQ(ui.minigameCoinNewTotal->text(), "x " + std::to_string(c.score));
        EXPECT_TRUE(Active(ui.minigameMsg4));  // any score beats the stored 0
        EXPECT_FALSE(Active(ui.minigameMsg3));
        // The buttons and the medal modal are part of the timed end, so they are checked only
        // after this wait.
        ASSERT_TRUE(StepUntil([&] { return ui.AreStarsShown(); }, 3.0f));

        // The token workflow swaps the choices: the continue button replaces both going back and
        // playing on.
        EXPECT_EQ(Active(ui.continueAfterMinigameTokenButton), c.tokenWorkflow);
        EXPECT_EQ(Active(ui.goBackButton), !c.tokenWorkflow);
        EXPECT_EQ(Active(ui.keepPlayingButton), !c.tokenWorkflow);
        EXPECT_FALSE(Active(ui.minigameTokenAwardedModal));  // never in minigames
        bool modal = *c.nextGoal != '\0';
        ASSERT_EQ(Active(ui.medalAwardedModal), modal);
        if (modal) {
            EXPECT_EQ(ui.medalNextGoalText->text(), c.nextGoal);
            // The coin bonus ends in the window: the bonus and the total it leads to.
            ui.ContinueAfterMedalAwarded();
            // The award runs over several frames, and the labels hold their final values only when
            // it is over. For the score of 30 the total then reads x 130.
            ASSERT_TRUE(StepUntil([&] { return !ui.IsMedalAwardInProgress(); }, 4.0f));
            EXPECT_TRUE(Active(ui.minigameRewardedCoinBonus));
            EXPECT_EQ(ui.minigameRewardedCoinBonusText->text(), "+100");
            EXPECT_EQ(ui.minigameCoinNewTotal->text(), "x " + std::to_string(c.score + 100));
        }
        TearDown();
    }
}

TEST_F(LevelUIModes, ADailyPuzzleWindowWaitsLongerWhenSolvedAndOffersRetryOnlyWhenNot) {
    struct Case {
        bool solved;
        float delay;
    };
    // The delay runs from the opening of the window to the appearance of its buttons: half a
    // second when unsolved, two seconds when solved.
    for (Case c : {Case{false, 0.5f}, Case{true, 2.0f}}) {
        SCOPED_TRACE(c.solved);
        SetUp();
        EstablishApplication().SetDailyPuzzleIndex(3);
        LevelState& state = BuildMode(Machines::Empty(1), Mode::DailyPuzzle);
        LevelUI& ui = UI(state);
        EXPECT_FALSE(Active(&ui.navBarStarsContainer->object()));  // the date takes the header
        state.SetDailyPuzzleComplete(c.solved);
        // The window object is switched on at once, but IsLevelCompleteWindowShown turns true only
        // later, so the two are checked separately.
        EXPECT_TRUE(Active(ui.dailyPuzzleCompleteWindow));
        EXPECT_EQ(Active(ui.dailyPuzzleTitleComplete), c.solved);
        EXPECT_EQ(Active(ui.dailyPuzzleTitleIncomplete), !c.solved);
        ASSERT_TRUE(StepUntil([&] { return ui.IsLevelCompleteWindowShown(); }, 1.0f));
        // Timing starts here and not at the report, which keeps the opening of the window out of
        // the measured delay. The tolerance used below is a thirtieth of a second plus a
        // millisecond, so the unsolved case passes from about 0.466 to 0.534 seconds.
        double opened = Now();
        // The next button serves as the witness for the whole group; the others are then expected
        // to be there in the same frame.
        ASSERT_TRUE(StepUntil([&] { return Active(ui.dailyPuzzleNextButton); }, 3.0f));
        // The buttons come in the first frame past the delay.
        EXPECT_NEAR(Now() - opened, c.delay, 1.0 / 30.0 + 1e-3);
        for (engine::ui::Button* b :
             {ui.dailyPuzzleGoBackButton, ui.dailyPuzzlePreviousRelatedButton,
              ui.dailyPuzzleNextRelatedButton})
            EXPECT_TRUE(Active(b));
        EXPECT_EQ(Active(ui.dailyPuzzleRetryButton), !c.solved);
        // A first solve earned a token; the modal offers it.
        EXPECT_EQ(Active(ui.minigameTokenAwardedModal), c.solved);
        TearDown();
    }
}

TEST_F(LevelUIModes, EachCompletionTitleThrowsTheEffectsItsEndAsksFor) {
    struct Case {
        Mode mode;
        bool solvedOrHighScore;
        bool confetti, stars;
    };
    const Case cases[] = {
        {Mode::Minigame, true, true, true},        // a new high score
        {Mode::Minigame, false, true, false},      // a plain end
        {Mode::DailyPuzzle, true, true, true},     // solved
        {Mode::DailyPuzzle, false, false, false},  // not solved
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.mode == Mode::Minigame ? "minigame " : "daily ") << c.solvedOrHighScore);
        SetUp();
        EstablishApplication();
        LevelState& state = BuildMode(Machines::Empty(1), c.mode);
        LevelUI& ui = UI(state);
        // Minigames and daily puzzles have separate title effects, so the pointer is set to those
        // of the mode being played.
        themes::TitleParticles* effects = nullptr;
        if (c.mode == Mode::Minigame) {
            // Any score beats the stored 0; a score of 0 does not.
            state.AddToCoinsEarned(c.solvedOrHighScore ? 20 : 0);
            state.SetMinigameComplete();
            effects = ui.minigameTitleParticles;
        } else {
            state.SetDailyPuzzleComplete(c.solvedOrHighScore);
            effects = ui.dailyPuzzleTitleParticles;
        }
        ASSERT_NE(effects, nullptr);
        ASSERT_TRUE(StepUntil([&] { return ui.IsLevelCompleteWindowShown(); }, 1.0f));
        // Gives the effects two frames to emit after the window opens; checked sooner, a started
        // effect might have no live particles yet.
        Frames(2);
        // Confetti and stars are checked apart because a plain minigame end throws the first
        // without the second.
        EXPECT_EQ(effects->titleParticles->IsAlive(), c.confetti);
        EXPECT_EQ(effects->titleStars->IsAlive(), c.stars);
        TearDown();
    }
}

TEST_F(LevelUIModes, DailyNavigationFollowsTheLinksAndFallsBackToTheMenu) {
    struct Case {
        bool links;
        // The navigation method to call, held as a member pointer so that one loop body can drive
        // all four.
        void (LevelUI::*button)();
        const char* scene;
        std::uint16_t index;  // dailyPuzzleIndex afterwards
    };
    // Every case starts at puzzle 3. Next gives 4, an even day in scene 002; previous gives 1, an
    // odd day in scene 001; previous related gives 0, again in scene 002. Next related gives 10,
    // which has no scene, so the menu opens and the index stays at 3, just as it does without
    // links.
    const Case cases[] = {
        {false, &LevelUI::NextDailyPuzzle, "Menu.DailyPuzzle", 3},
        {true, &LevelUI::NextDailyPuzzle, "DailyPuzzle.002", 4},
        {true, &LevelUI::PreviousDailyPuzzle, "DailyPuzzle.001", 1},
        {true, &LevelUI::PreviousRelatedDailyPuzzle, "DailyPuzzle.002", 0},
        {true, &LevelUI::NextRelatedDailyPuzzle, "Menu.DailyPuzzle", 3},  // no scene plays 10
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scene << " " << c.index);
        SetUp();
        RegisterStandIns({"Menu.DailyPuzzle", "DailyPuzzle.001", "DailyPuzzle.002"});
        DailyPuzzleLinks links;  // served for the case, so it outlives the scene
        if (c.links) {
            // Related puzzles are further apart; even days play in one scene, odd ones in the
            // other.
            links.nextValidIndex = [](std::uint16_t i, bool related) {
                return std::uint16_t(i + (related ? 7 : 1));
            };
            // The four steps differ on purpose of telling them apart: +1, +7, -2 and -3 lead from
            // 3 to 4, 10, 1 and 0, so a button that follows the wrong link ends at the wrong
            // index.
            links.previousValidIndex = [](std::uint16_t i, bool related) {
                return std::uint16_t(related ? i - 3 : i - 2);
            };
            links.sceneForIndex = [](std::uint16_t i) -> std::string {
                // An empty name means that no scene plays the puzzle. Index 10 ends up here.
                if (i >= 8) return {};
                return i % 2 == 0 ? "DailyPuzzle.002" : "DailyPuzzle.001";
            };
            runtime->services().Provide<DailyPuzzleLinks>(&links);
        }
        EstablishApplication().SetDailyPuzzleIndex(3);
        LevelState& state = BuildMode(Machines::Empty(1), Mode::DailyPuzzle);
        (UI(state).*c.button)();
        EXPECT_EQ(SceneAfter(), c.scene);
        EXPECT_EQ(Global().GetDailyPuzzleIndex(), c.index);
        TearDown();
    }
}

TEST_F(LevelUIModes, TheBackKeyAndTheThemeManagerPauseARunningMinigame) {
    EstablishApplication();
    InstallFakeThemeManager();
    LevelState& state = BuildMode(Machines::Empty(3), Mode::Minigame);
    LevelUI& ui = UI(state);
    // Kept so that the check after the key press can show that the back key opened the modal
    // instead of leaving the minigame.
    std::string scene = runtime->scenes().activeSceneName();

    PressBackKey();
    EXPECT_EQ(runtime->scenes().activeSceneName(), scene);
    ASSERT_TRUE(Active(ui.quitMinigameModal));
    EXPECT_EQ(ui.quitMinigameModalText->text(), "Quit Minigame?");
    EXPECT_TRUE(Active(ui.quitMinigameModalQuitButton));
    EXPECT_TRUE(Global().IsGameCurrentlyPaused());
    ui.ResumeMinigame();
    EXPECT_FALSE(Global().IsGameCurrentlyPaused());

    // The theme manager borrows the quit modal: the text becomes Paused, and the resume button is
    // offered without the quit button. The game has just been resumed, so the pause found below
    // comes from this call.
    ui.ShowThemeManager();
    EXPECT_EQ(themeManagerOpened, 1);
    EXPECT_TRUE(Global().IsThemeManagerDisplaying());
    EXPECT_EQ(ui.quitMinigameModalText->text(), "Paused");
    EXPECT_TRUE(Active(ui.quitMinigameModalResumeButton));
    EXPECT_FALSE(Active(ui.quitMinigameModalQuitButton));
    EXPECT_TRUE(Global().IsGameCurrentlyPaused());
    // A second request while the window is up opens no other.
    ui.ShowThemeManager();
    EXPECT_EQ(themeManagerOpened, 1);
    // The "Paused" modal came up while the game stood still: it has grown to full size.
    Frames(60);
    auto* appear = ui.quitMinigameModal->GetComponentInChildren<engine::anim::Animator>();
    ASSERT_NE(appear, nullptr);
    EXPECT_FLOAT_EQ(appear->transform().localScale().x, 1.0f);
    // Coins bought or spent in the window show once it closes.
    Global().AddToRuns(1500);
    Global().ThemeManagerDestroyed();
    // Both labels read the same stored total, which went from 0 to 1500, and both must be
    // refreshed on closing, with a thousands separator.
    EXPECT_EQ(ui.numberOfRuns->text(), "x 1,500");
    EXPECT_EQ(ui.minigameCoinNewTotal->text(), "x 1,500");
}

TEST_F(LevelUIModes, AThemeManagerClosedOverAMedalAwardLeavesTheBackKeyShut) {
    RegisterStandIns({"Menu.Minigame"});
    WriteSaveFileOfTestGroup(25);  // medals shown
    EstablishApplication();
    InstallFakeThemeManager();
    LevelState& state = BuildMode(Machines::Empty(3), Mode::Minigame);
    LevelUI& ui = UI(state);
    std::string scene = runtime->scenes().activeSceneName();
    state.AddToCoinsEarned(30);  // bronze
    state.SetMinigameComplete();
    ASSERT_TRUE(StepUntil([&] { return ui.IsLevelCompleteWindowShown(); }, 1.0f));
    // Opened after the window but before the medal modal, so the award begins while the theme
    // manager is still displayed.
    ui.ShowThemeManager();
    ASSERT_TRUE(StepUntil([&] { return Active(ui.medalAwardedModal); }, 3.0f));
    Global().ThemeManagerDestroyed();
    PressBackKey();
    // Closing the theme manager must not give the back key back while the award is going on, or
    // the press would leave the scene in the middle of it.
    EXPECT_EQ(SceneAfter(), scene);
    EXPECT_TRUE(Active(ui.medalAwardedModal));

    ui.ContinueAfterMedalAwarded();
    ASSERT_TRUE(StepUntil([&] { return !ui.IsMedalAwardInProgress(); }, 4.0f));
    // The same key press that did nothing before now leads to the menu, which shows that the end
    // of the award is what frees it.
    PressBackKey();
    EXPECT_EQ(SceneAfter(), "Menu.Minigame");
}

TEST_F(LevelUIModes, AMinigameBoughtWithATokenGoesBackWhereTheTokenWasSpent) {
    struct Case {
        const char* workflowScene;  // null: no workflow
        const char* scene;
    };
    for (Case c : {Case{"Level.next", "Level.next"}, Case{"", "Menu.Minigame"},
                   Case{nullptr, "Menu.Minigame"}}) {
        SCOPED_TRACE(c.scene);
        SetUp();
        RegisterStandIns({"Level.next", "Menu.Minigame"});
        EstablishApplication();
        // The pointer is tested and not its text, so only the null case plays without a workflow.
        if (c.workflowScene) Global().ActivateMinigameTokenWorkflow(c.workflowScene);
        LevelState& state = BuildMode(Machines::Empty(3), Mode::Minigame);
        state.SetMinigameComplete();
        ASSERT_TRUE(StepUntil([&] { return UI(state).AreStarsShown(); }, 3.0f));
        UI(state).GoBack();
        EXPECT_EQ(SceneAfter(), c.scene);
        // Going back also ends the workflow, so a later minigame does not return to the scene of
        // this one.
        EXPECT_FALSE(Global().IsMinigameTokenWorkflowActive());
        TearDown();
    }
}

}  // namespace
}  // namespace level::test
