// The completion window of the level screen: the stars earned appear one after another, each
// with its sound, the captions follow the pieces used, and the reward buttons come at the end
// of the stars or at the 2 s mark, whichever is first.
#include <gtest/gtest.h>

#include "engine/anim/particle_system.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "level/screen/level_name_banner.h"
#include "level/screen/level_ui.h"
#include "tests/level/level_fixture.h"
#include "themes/title_particles.h"

namespace level::test {
namespace {

class LevelScreenTest : public LevelFixture {
protected:
    // Two switch points far from the marble's fall: pieces placed there change only the count.
    static LevelFile TwoSwitchesAside(int goal) {
        LevelFile f = Machines::DropIntoCup("Yellow", {"Yellow"});
        f.yellowBallTarget = 1;
        f.initialTwoSidedSwitchCount = 2;
        f.piecesToUseGoal = goal;
        f.attachments = {{-1.0f, 1.5f}, {1.0f, 1.5f}};
        return f;
    }
    static std::vector<SolutionPiece> Pieces(int count) {
        std::vector<SolutionPiece> pieces;
        for (int i = 0; i < count; ++i) pieces.push_back({i, "Switch.TwoSided", 0});
        return pieces;
    }
    static bool Active(engine::Object* o) { return o && o->activeInHierarchy(); }
    static bool Active(engine::ui::Button* b) { return b && Active(&b->object()); }
};

TEST_F(LevelScreenTest, StarsAppearOneAfterAnotherThenTheButtons) {
    struct Case {
        int goal;
        int used;
        int stars;
    };
    for (Case c : {Case{1, 1, 3}, Case{1, 2, 2}, Case{0, 2, 1}}) {
        SCOPED_TRACE(c.used - c.goal);
        SetUp();
        LevelState& state = Build(TwoSwitchesAside(c.goal), true, true);
        auto* screen = dynamic_cast<LevelUI*>(&state.GetLevelScreen());
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(PlacePieces(state, Pieces(c.used)), c.used);
        state.Run();
        ASSERT_TRUE(StepUntil([&] { return state.IsLevelCompleteWindowShown(); }, 8.0f));
        ASSERT_EQ(state.GetStarsCollected(), c.stars);
        SoundLog::Clear();

        // Only the stars earned are switched on, and the buttons wait for them.
        engine::Object* stars[] = {screen->completedStar, screen->firstRunStar,
                                   screen->fewestPiecesStar};
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Active(stars[i]), i < c.stars) << i;
        EXPECT_FALSE(Active(screen->nextLevelButton));
        EXPECT_FALSE(Active(screen->watchAgainButton));
        EXPECT_EQ(Active(screen->fewestPiecesUsedText), c.stars == 3);
        EXPECT_EQ(Active(screen->fewerPiecesCanBeUsedText), c.stars < 3);
        // The title throws its confetti on every puzzle level; its stars are for other modes.
        ASSERT_NE(screen->levelTitleParticles, nullptr);
        EXPECT_TRUE(screen->levelTitleParticles->titleParticles->IsAlive());
        EXPECT_FALSE(screen->levelTitleParticles->titleStars->IsAlive());

        // Each earned star sounds once, the next only after the one before it.
        ASSERT_TRUE(StepUntil([&] { return SoundLog::Count("starAppear") == 1; }, 0.5f));
        EXPECT_EQ(SoundLog::Count("pop"), 0);
        ASSERT_TRUE(StepUntil([&] { return SoundLog::Count("pop") > 0; }, 1.9f));
        EXPECT_EQ(SoundLog::Count("starAppear"), c.stars);
        EXPECT_FALSE(screen->AreStarsShown());  // the end of the stars came before 2 s
        EXPECT_TRUE(Active(screen->nextLevelButton));
        EXPECT_TRUE(Active(screen->watchAgainButton));
        EXPECT_EQ(Active(screen->replayLevelButton), c.stars < 3);

        // At 2 s the reward step runs again: one more pop, nothing else changes.
        Frames(120);
        EXPECT_TRUE(screen->AreStarsShown());
        EXPECT_EQ(SoundLog::Count("pop"), 2);
        EXPECT_EQ(SoundLog::Count("starAppear"), c.stars);
        TearDown();
    }
}

TEST_F(LevelScreenTest, WatchingAgainReopensTheWindowWithoutTheStars) {
    LevelState& state = Build(TwoSwitchesAside(1), true, true);
    auto* screen = dynamic_cast<LevelUI*>(&state.GetLevelScreen());
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(PlacePieces(state, Pieces(1)), 1);
    state.Run();
    ASSERT_TRUE(StepUntil([&] { return state.IsLevelCompleteWindowShown(); }, 8.0f));
    Frames(150);
    ASSERT_TRUE(screen->AreStarsShown());
    screen->WatchAgain();
    ASSERT_TRUE(StepUntil([&] { return !state.IsLevelCompleteWindowShown(); }, 1.0f));
    SoundLog::Clear();
    ASSERT_TRUE(StepUntil([&] { return state.IsLevelCompleteWindowShown(); }, 10.0f));
    Frames(150);
    EXPECT_EQ(SoundLog::Count("starAppear"), 0);
    EXPECT_TRUE(Active(screen->nextLevelButton));
}

}  // namespace
}  // namespace level::test

namespace level::test {
namespace {

// The navigation of the screen, with stand-in menu scenes so the scene loaded can be read.
class LevelScreenNavigation : public LevelScreenTest {
protected:
    void RegisterStandIns() {
        for (const char* name :
             {"Menu.Main", "Menu.TwoCup", "Menu.Minigame", "Menu.DailyPuzzle", "Level.next"}) {
            runtime->scenes().Register(name, [](engine::World&) {});
        }
    }
    LevelUI& ScreenOf(LevelState& state) {
        return *dynamic_cast<LevelUI*>(&state.GetLevelScreen());
    }
    std::string SceneAfter(int frames = 3) {
        Frames(frames);
        return runtime->scenes().activeSceneName();
    }
};

// A level solved on an earlier visit is open to skip as well: until it is solved again the
// skip button is the only way on but the menu.
TEST_F(LevelScreenNavigation, TheSkipButtonShowsOnUnsolvedVisitsAndTheHeaderMakesRoomForIt) {
    struct Case {
        int levelNum;
        bool solvedBefore;
        bool shown;
    };
    for (Case c : {Case{1, false, true}, Case{89, false, true}, Case{90, false, false},
                   Case{5, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.levelNum << (c.solvedBefore ? " solved" : ""));
        SetUp();
        RegisterStandIns();
        LevelFile f = TwoSwitchesAside(1);
        f.levelNum = c.levelNum;
        EstablishApplication();
        if (c.solvedBefore) Store().SetLevelComplete(c.levelNum);
        LevelState& state = Build(f, false, true);
        LevelUI& screen = ScreenOf(state);
        EXPECT_EQ(Active(screen.skipLevelButton), c.shown);
        // The groups keep their height and move right by the button's room.
        float starsY = screen.navBarStarsContainer->anchoredPosition().y;
        EXPECT_EQ(screen.navBarStarsContainer->anchoredPosition().x, c.shown ? 870.0f : 720.0f);
        EXPECT_EQ(screen.navBarCoinsContainer->anchoredPosition().x, c.shown ? 867.0f : 717.0f);
        if (c.shown) {
            // Solved now, and while the solution is watched again, the window's buttons lead on.
            ASSERT_EQ(PlacePieces(state, Pieces(1)), 1);
            state.Run();
            ASSERT_TRUE(StepUntil([&] { return screen.AreStarsShown(); }, 10.0f));
            EXPECT_FALSE(Active(screen.skipLevelButton));
            EXPECT_EQ(screen.navBarStarsContainer->anchoredPosition().x, 720.0f);
            EXPECT_EQ(screen.navBarStarsContainer->anchoredPosition().y, starsY);
            screen.WatchAgain();
            Frames(30);
            ASSERT_TRUE(state.IsWatchingAgain());
            EXPECT_FALSE(Active(screen.skipLevelButton));
            EXPECT_EQ(screen.navBarCoinsContainer->anchoredPosition().x, 717.0f);
        }
        TearDown();
    }
}

TEST_F(LevelScreenNavigation, TheSkipButtonLeadsToTheNextLevel) {
    RegisterStandIns();
    LevelState& state = Build(TwoSwitchesAside(1), true, true);
    ASSERT_TRUE(Active(ScreenOf(state).skipLevelButton));
    ScreenOf(state).SkipLevel();
    EXPECT_EQ(SceneAfter(), "Level.next");
}

TEST_F(LevelScreenNavigation, TheThemeButtonRestsWhileTheMachineRuns) {
    // A marble that misses its cup: the run ends without completion; then one that lands.
    for (bool completes : {false, true}) {
        SCOPED_TRACE(completes);
        SetUp();
        EstablishApplication();
        InstallFakeThemeManager();
        LevelFile f = Machines::DropIntoCup(completes ? "Yellow" : "Red", {"Yellow"});
        f.yellowBallTarget = 1;
        f.maxRunSeconds = 1.5f;
        LevelState& state = Build(f, false, true);
        LevelUI& screen = ScreenOf(state);
        EXPECT_TRUE(screen.themeButton->interactable());
        state.Run();
        Frames(2);
        EXPECT_FALSE(screen.themeButton->interactable());
        ASSERT_TRUE(StepUntil(
            [&] { return state.IsLevelComplete() || !state.IsCurrentlyRunning(); }, 3.0f));
        Frames(1);
        // Complete while the run goes on, or back to placing: the button works again.
        EXPECT_EQ(state.IsCurrentlyRunning(), completes);
        EXPECT_TRUE(screen.themeButton->interactable());
        screen.ShowThemeManager();
        EXPECT_EQ(themeManagerOpened, 1);
        EXPECT_TRUE(Global().IsThemeManagerDisplaying());
        TearDown();
    }
}

TEST_F(LevelScreenNavigation, TheBackKeyLeavesForTheMenuThePlayerCameFrom) {
    struct Case {
        bool cameFromMainMenu;
        bool allowBackKey;
        const char* scene;  // empty: the level stays
    };
    for (Case c : {Case{true, true, "Menu.Main"}, Case{false, true, "Menu.TwoCup"},
                   Case{false, false, ""}}) {
        SCOPED_TRACE(c.scene);
        SetUp();
        RegisterStandIns();
        LevelFile f = TwoSwitchesAside(1);
        f.associatedMenu = "Menu.TwoCup";
        LevelState& state = Build(f, true, true);
        state.allowAndroidBackButton = c.allowBackKey;
        Global().SetLastMenuWasMainMenu(c.cameFromMainMenu);
        std::string before = runtime->scenes().activeSceneName();
        input->KeyDown(engine::input::Key::Escape);
        Frames(1);
        input->KeyUp(engine::input::Key::Escape);
        EXPECT_EQ(SceneAfter(), *c.scene ? std::string(c.scene) : before);
        TearDown();
    }
}

}  // namespace
}  // namespace level::test

namespace level::test {
namespace {

TEST_F(LevelScreenNavigation, PauseModalWithOrWithoutQuitting) {
    LevelState& state = Build(TwoSwitchesAside(1), true, true);
    LevelUI& screen = ScreenOf(state);
    for (bool allowQuit : {true, false}) {
        SCOPED_TRACE(allowQuit);
        screen.PauseGame(allowQuit);
        EXPECT_TRUE(Active(screen.quitMinigameModal));
        EXPECT_EQ(screen.quitMinigameModalText->text(), allowQuit ? "Quit Minigame?" : "Paused");
        EXPECT_EQ(Active(screen.quitMinigameModalQuitButton), allowQuit);
        EXPECT_EQ(Active(screen.quitMinigameModalPlayButton), allowQuit);
        EXPECT_EQ(Active(screen.quitMinigameModalResumeButton), !allowQuit);
        EXPECT_TRUE(Global().IsGameCurrentlyPaused());
        screen.ResumeMinigame();
        EXPECT_FALSE(Active(screen.quitMinigameModal));
        EXPECT_FALSE(Global().IsGameCurrentlyPaused());
    }
}

TEST_F(LevelScreenNavigation, TokenModalOnlyAfterAFirstCompletionAndOnlyOnce) {
    for (bool completeBefore : {false, true}) {
        SCOPED_TRACE(completeBefore);
        SetUp();
        LevelFile f = TwoSwitchesAside(1);
        EstablishApplication();
        if (completeBefore) Store().SetLevelComplete(f.levelNum);
        LevelState& state = Build(f, false, true);
        LevelUI& screen = ScreenOf(state);
        ASSERT_EQ(PlacePieces(state, Pieces(1)), 1);
        state.Run();
        ASSERT_TRUE(StepUntil([&] { return SoundLog::Count("pop") > 0; }, 10.0f));
        EXPECT_EQ(Active(screen.minigameTokenAwardedModal), !completeBefore);
        screen.CloseMinigameTokenAwardedModal();
        Frames(150);  // the 2 s mark runs the reward step again
        EXPECT_GE(SoundLog::Count("pop"), 2);
        EXPECT_FALSE(Active(screen.minigameTokenAwardedModal));
        TearDown();
    }
}

}  // namespace
}  // namespace level::test

namespace level::test {
namespace {

TEST_F(LevelScreenNavigation, TheHeaderCoinCountChangesOnlyWhenTold) {
    EstablishApplication().AddToRuns(12);
    LevelState& state = Build(TwoSwitchesAside(1), true, true);
    LevelUI& screen = ScreenOf(state);
    EXPECT_EQ(screen.numberOfRuns->text(), "x 12");  // shown at the start
    Global().AddToRuns(1222);
    Frames(5);
    EXPECT_EQ(screen.numberOfRuns->text(), "x 12");  // a bonus waits for its coins to land
    screen.UpdateNumCoins();
    EXPECT_EQ(screen.numberOfRuns->text(), "x 1,234");
}

// The header names the level as the menus do; the level's own name rides in on a ribbon as
// it opens, then fades, and goes at once when a run starts.
TEST_F(LevelScreenTest, TheHeaderNamesTheLevelAndTheBannerItsIdea) {
    LevelFile f = TwoSwitchesAside(1);
    f.levelNum = 34;
    f.scene = "TwoCup.004";
    f.title = "Choose a side";
    LevelState& s = Build(f, true, true);
    auto& screen = dynamic_cast<LevelUI&>(s.GetLevelScreen());
    EXPECT_EQ(screen.levelTitle->text(), "Two Cups: 4");
    LevelNameBanner* banner = runtime->world().FindObjectOfType<LevelNameBanner>();
    ASSERT_NE(banner, nullptr);
    auto* name = banner->object().GetComponentInChildren<engine::ui::Label>();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "Choose a side");
    EXPECT_TRUE(banner->object().activeInHierarchy());
    const float fps = static_cast<float>(runtime->time().targetFrameRate());
    Frames(static_cast<long>((LevelNameBanner::HOLD_SECONDS + LevelNameBanner::FADE_SECONDS * 0.5f) * fps));
    EXPECT_TRUE(banner->object().activeInHierarchy());
    EXPECT_LT(banner->group->alpha(), 1.0f);
    s.Run();
    Frames(1);
    EXPECT_FALSE(banner->object().activeInHierarchy());
}

}  // namespace
}  // namespace level::test
