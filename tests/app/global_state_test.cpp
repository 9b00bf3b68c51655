/*
 * Drives the application object through a real runtime and a temporary save folder, covering
 * scenes, themes, frame rate, pausing, battery, coins, the theme window, showcases and links. Each
 * test calls Establish to create the object and then works on it directly, through its static
 * functions or by stepping frames. The save folder belongs to the fixture and outlives a runtime,
 * so a test can write a save before Establish or read one back afterwards. Link addresses are
 * collected in a list and not opened. Times are counted in frames, at 30 per second unless a test
 * changes the rate.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/input/input.h"
#include "tests/app/app_fixture.h"

namespace app::test {
namespace {

using Fixture = AppFixture;

TEST_F(Fixture, OneApplicationObjectAcrossScenesAndCopiesRemoveThemselves) {
    // The scene brings its own GlobalState, as happens when a scene that contains one is loaded
    // while the first is still alive. The first must stay the instance and the newcomer's object
    // must go.
    runtime->scenes().Register("WithCopy", [](engine::World& w) {
        w.CreateObject("GlobalState copy")->AddComponent<GlobalState>();
    });
    GlobalState& g = Establish();
    EXPECT_EQ(GlobalState::instance, &g);
    GlobalState::LoadScene("WithCopy");
    runtime->StepFrames(2);
    EXPECT_EQ(GlobalState::instance, &g);
    EXPECT_EQ(runtime->world().FindObjectsOfType<GlobalState>().size(), 1u);
    EXPECT_EQ(runtime->world().FindByName("GlobalState copy"), nullptr);
}

TEST_F(Fixture, StoredThemeOutOfRangeFallsBackToThemeZeroAndIsStored) {
    {
        // A save whose current theme is 7, with three themes shipped.
        engine::platform::Storage storage(data.path());
        // Declared before the store because the store's lambda refers to it. The inner block ends
        // the store's life before Establish opens the same folder.
        engine::Random random;
        save::PersistentStateSaverV1 store(false, storage, [&] { return random.Value(); });
        store.SetCurrentTheme(7);
        ASSERT_TRUE(store.Save());
    }
    GlobalState& g = Establish();
    ASSERT_NE(g.GetCurrentTheme(), nullptr);
    EXPECT_EQ(g.GetCurrentTheme()->themeName, "Alpha");
    EXPECT_EQ(g.GetPersistentState().GetCurrentTheme(), 0u);
    // The load at start counts as the first, so the counter begins at 1.
    EXPECT_EQ(g.GetThemeCounter(), 1);
    // Switching to the current theme still reloads and advances the counter.
    EXPECT_TRUE(g.SetTheme(0));
    EXPECT_EQ(g.GetThemeCounter(), 2);
    // With three themes the valid numbers are 0 to 2; a refused switch leaves the counter alone.
    EXPECT_FALSE(g.SetTheme(3));
    EXPECT_EQ(g.GetThemeCounter(), 2);
}

TEST_F(Fixture, AThemeAskedForAtStartIsShownAndStoredWhenOwned) {
    struct Case {
        int asked;
        const char* shown;
        std::uint32_t stored;
    };
    // Themes 0 and 1 are always owned; Gamma (2) is locked in a new save. (The cases share
    // one save file: the locked one comes first, while the stored choice is still theme 0.)
    // A theme beyond the installed ones leaves the stored choice (Beta, from the case before).
    for (Case c : {Case{2, "Gamma", 0}, Case{1, "Beta", 1}, Case{9, "Beta", 1}}) {
        SCOPED_TRACE(c.asked);
        // SetUp resets the configuration, so startTheme has to be set after it, and before
        // Establish, which applies it. The save folder is not renewed, which is how a stored
        // choice reaches the next case.
        SetUp();
        config.startTheme = c.asked;
        GlobalState& g = Establish();
        ASSERT_NE(g.GetCurrentTheme(), nullptr);
        // For the locked theme, what is shown and what is stored differ: Gamma is on screen while
        // the save still says 0.
        EXPECT_EQ(g.GetCurrentTheme()->themeName, c.shown);
        EXPECT_EQ(g.GetPersistentState().GetCurrentTheme(), c.stored);
        TearDown();
    }
}

TEST_F(Fixture, LockedFrameRateIgnoresLaterRequests) {
    Establish();
    EXPECT_EQ(runtime->time().targetFrameRate(), 30);
    GlobalState::SetHiFrameRate();
    EXPECT_EQ(runtime->time().targetFrameRate(), 60);
    // After the lock both the high and the low request are ignored, and the rate stays at 24.
    GlobalState::LockFrameRate(24);
    GlobalState::SetHiFrameRate();
    GlobalState::SetLoFrameRate();
    EXPECT_EQ(runtime->time().targetFrameRate(), 24);
}

TEST_F(Fixture, PausedGameStopsTheClocks) {
    GlobalState& g = Establish();
    g.DelayScreenWaitingForUserInput();
    g.SetGamePaused(true);
    // 600 frames would be 20 seconds at 30 per second, yet the clock must not move at all while
    // paused. The 30 frames after resuming then account for the one second expected.
    runtime->StepFrames(600);
    EXPECT_EQ(g.timeSinceStartup(), 0.0f);
    g.SetGamePaused(false);
    runtime->StepFrames(30);
    EXPECT_NEAR(g.timeSinceStartup(), 1.0f, 0.05f);
}

TEST_F(Fixture, FastForwardAndPauseDriveTheTimeScale) {
    GlobalState& g = Establish();
    int started = 0, stopped = 0;
    // The counters make sure that each hook fires once per change. They are read after the trip to
    // the background, so they also show that ending fast forward that way reports a stop.
    g.clock().onFastForwardStarted = [&] { ++started; };
    g.clock().onFastForwardStopped = [&] { ++stopped; };
    g.SetTimeScaleFast();
    EXPECT_FLOAT_EQ(runtime->time().timeScale(), 1.75f);
    EXPECT_TRUE(g.IsFastForwarding());
    g.OnApplicationPause(true);  // a trip to the background ends fast forward
    EXPECT_FALSE(g.IsFastForwarding());
    EXPECT_FLOAT_EQ(runtime->time().timeScale(), 1.0f);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(stopped, 1);
    g.SetGamePaused(true);
    EXPECT_FLOAT_EQ(runtime->time().timeScale(), 0.0f);
    GlobalState::LoadScene(scenes::MAIN_MENU);  // every load un-pauses
    EXPECT_FALSE(g.IsGameCurrentlyPaused());
    EXPECT_FLOAT_EQ(runtime->time().timeScale(), 1.0f);
}

// The two texts are written to the battery's files as they stand; the flags are the expected
// answers. Low and charging are independent, so a battery at 10 that is charging is both.
struct BatteryCase {
    const char* capacity;
    const char* status;
    bool low;
    bool charging;
};

TEST_F(Fixture, BatteryRules) {
    // 15 and 16 sit on either side of the limit: 15 is still low, 16 is not. "Not charging" must
    // not be mistaken for "Charging", which a loose text search could do.
    const BatteryCase cases[] = {{"15", "Discharging", true, false},
                                 {"16", "Discharging", false, false},
                                 {"10", "Not charging", true, false},
                                 {"10", "Charging", true, true},
                                 {"100", "Full", false, false}};
    GlobalState& g = Establish();
    for (const auto& c : cases) {
        // Imitates the Linux power supply folder: one directory per supply, holding the files
        // type, capacity and status.
        engine::test::TempFolder sys;
        std::filesystem::create_directories(sys.path() / "BAT0");
        std::ofstream(sys.path() / "BAT0" / "type") << "Battery\n";
        std::ofstream(sys.path() / "BAT0" / "capacity") << c.capacity << "\n";
        std::ofstream(sys.path() / "BAT0" / "status") << c.status << "\n";
        g.device().powerSupplyRoot = sys.path();
        // The new root takes effect at the next poll: 160 frames / 30 = 5.3 seconds, so at least
        // one poll falls within the wait.
        runtime->StepFrames(160);  // more than the 5 s poll interval at 30 fps
        EXPECT_EQ(g.IsBatteryLow(), c.low) << c.capacity << " " << c.status;
        EXPECT_EQ(g.IsBatteryCharging(), c.charging) << c.capacity << " " << c.status;
    }
    // No battery at all never counts as low.
    engine::test::TempFolder none;
    g.device().powerSupplyRoot = none.path();
    runtime->StepFrames(160);
    EXPECT_FALSE(g.IsBatteryLow());
}

TEST_F(Fixture, UnlockingAThemeAtTheExactPrice) {
    GlobalState& g = Establish();
    auto& store = g.GetPersistentState();
    // One coin short of the price. The refusal must take nothing and leave the theme locked.
    store.SetNumCoins(499);
    EXPECT_FALSE(g.SpendCoinsAndUnlockTheme(2, 500));
    EXPECT_EQ(store.GetNumCoins(), 499u);
    EXPECT_FALSE(store.IsThemeUnlocked(2));
    // Runs and coins are one balance: 499 + 1 = 500 meets the price exactly, and the purchase
    // brings GetRuns to 0. Buying also makes the theme current.
    g.AddToRuns(1);
    EXPECT_TRUE(g.SpendCoinsAndUnlockTheme(2, 500));
    EXPECT_EQ(g.GetRuns(), 0u);
    EXPECT_EQ(store.GetCurrentTheme(), 2u);
    EXPECT_EQ(g.GetCurrentTheme()->themeName, "Gamma");
    // The price of 0 rules out a lack of coins as the reason for the refusal.
    EXPECT_FALSE(g.SpendCoinsAndUnlockTheme(2, 0));  // already unlocked
    // The price still to pay counts what was paid towards a theme.
    const themes::Theme* beta = g.themesList().Get(1);
    // Beta costs 500, so 100 paid leaves 400. With 600 paid the rest must stop at 0, as an
    // unsigned 500 - 600 would wrap to a huge price.
    store.SetCoinsPaidTowardsTheme(1, 100);
    EXPECT_EQ(beta->GetCoinsPrice(store), 400u);
    store.SetCoinsPaidTowardsTheme(1, 600);
    EXPECT_EQ(beta->GetCoinsPrice(store), 0u);
}

class CountingListener : public IThemeManagerDestroyedListener {
public:
    int calls = 0;
    void OnThemeManagerDestroyed() override { ++calls; }
};

TEST_F(Fixture, ThemeManagerOpensOnceAndTellsTheFirstListener) {
    GlobalState& g = Establish();
    int windows = 0;
    g.themeManagerPrefab = [&](engine::World& w) {
        ++windows;
        return w.CreateObject("ThemeManager");
    };
    CountingListener first, second;
    g.SetCoinRewardCallback([] {});
    // The second request comes while the window is open: it builds nothing, and its listener is
    // dropped and not queued.
    g.ShowThemeManager(&first);
    g.ShowThemeManager(&second);
    EXPECT_EQ(windows, 1);
    auto& input = runtime->AddSystem(std::make_unique<engine::input::Input>());
    input.KeyDown(engine::input::Key::Back);
    runtime->StepFrames(1);
    EXPECT_FALSE(g.AndroidBackButtonPressed());  // the screen beneath ignores back
    // No frame is stepped between the key press and the close, so the press is still current and
    // the screen beneath sees it at once.
    g.ThemeManagerDestroyed();
    EXPECT_TRUE(g.AndroidBackButtonPressed());
    runtime->StepFrames(1);
    EXPECT_FALSE(g.AndroidBackButtonPressed());  // only in the frame the key went down
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 0);
}

TEST_F(Fixture, ThemeManagerWithoutAWindowStaysClosedAndLeavesTheBackKeyAlone) {
    GlobalState& g = Establish();
    CountingListener listener;
    auto& input = runtime->AddSystem(std::make_unique<engine::input::Input>());
    // Both ways of having no window must leave the manager closed; if it counted as open, the back
    // key would stay blocked with nothing on screen to close.
    for (bool hasTemplate : {false, true}) {
        SCOPED_TRACE(hasTemplate ? "a template that builds nothing" : "no template");
        g.themeManagerPrefab = nullptr;
        if (hasTemplate) g.themeManagerPrefab = [](engine::World&) { return nullptr; };
        g.ShowThemeManager(&listener);
        EXPECT_FALSE(g.IsThemeManagerDisplaying());
        input.KeyDown(engine::input::Key::Back);
        runtime->StepFrames(1);
        EXPECT_TRUE(g.AndroidBackButtonPressed());
        // Releasing the key and stepping a frame lets the next pass make a fresh press, since the
        // back key counts only in the frame it goes down.
        input.KeyUp(engine::input::Key::Back);
        runtime->StepFrames(1);
    }
    EXPECT_EQ(listener.calls, 0);
}

TEST_F(Fixture, CoinRewardHookRunsOnceAndScenesDropIt) {
    GlobalState& g = Establish();
    int runs = 0;
    // The hook installs another one while it runs. As the slot is cleared after the call, the
    // second CallCoinRewardCallback finds nothing and runs stays at 1.
    g.SetCoinRewardCallback([&] {
        ++runs;
        g.SetCoinRewardCallback([&] { runs += 100; });  // lost: cleared after it runs
    });
    g.CallCoinRewardCallback();
    g.CallCoinRewardCallback();
    EXPECT_EQ(runs, 1);
    // Set outside a running hook, this one would be kept, so it is the scene load that removes it.
    g.SetCoinRewardCallback([&] { runs += 1000; });
    GlobalState::LoadScene(scenes::MAIN_MENU);
    g.CallCoinRewardCallback();
    EXPECT_EQ(runs, 1);
}

TEST_F(Fixture, LoadSceneSavesAndUnbuiltScenesComeSoon) {
    Establish();
    auto& g = *GlobalState::instance;
    g.AddToRuns(1234);
    auto op = GlobalState::LoadScene("Menu.Unbuilt");
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->sceneName, COMING_SOON_SCENE);
    EXPECT_EQ(ComingSoonTarget(), "Menu.Unbuilt");
    runtime->StepFrames(1);
    EXPECT_TRUE(op->done);
    // The scene change wrote the save file.
    g.FinishSaving();
    engine::platform::Storage storage(data.path());
    engine::Random random;
    save::PersistentStateSaverV1 reread(false, storage, [&] { return random.Value(); });
    EXPECT_EQ(reread.GetNumCoins(), 1234u);
}

TEST_F(Fixture, ShowcasesWaitFiveMinutesAndAppearOncePerRun) {
    GlobalState& g = Establish();
    EXPECT_EQ(g.GetNextThemeToShowcase(), 2);  // theme 1 is always unlocked
    EXPECT_FALSE(g.CanShowShowcase());
    // 300 seconds * 30 frames, plus 30 frames to be clear of the limit.
    runtime->StepFrames(300 * 30 + 30);
    EXPECT_TRUE(g.CanShowShowcase());
    // The level given here is where the player goes afterwards. ExitShowcase loads it, and as it
    // has no registered scene the test sees it as the coming-soon target.
    g.LoadShowcase("Level.004");
    EXPECT_EQ(g.GetThemeToShowcase(), 2u);
    EXPECT_EQ(g.GetPersistentState().GetLastShowcasedTheme(), 2);
    EXPECT_EQ(g.showcasesShown(), 1);
    // The waiting time has already passed, but one showcase has been shown, and that is the limit
    // for a run.
    EXPECT_FALSE(g.CanShowShowcase());
    g.ExitShowcase();
    EXPECT_EQ(ComingSoonTarget(), "Level.004");
}

TEST_F(Fixture, LinksNeedAWebBaseAddress) {
    GlobalState& g = Establish();
    // Without a base address the call reports failure and the opener is not reached, so the list
    // stays empty.
    EXPECT_FALSE(g.OpenSupportURL());
    EXPECT_TRUE(opened.empty());
    config.settings.webBaseAddress = "https://example.org";
    // The changed address is picked up by building a new runtime and application object; Establish
    // also installs the recording opener again on the new one.
    NewRuntime();
    GlobalState& again = Establish();
    EXPECT_TRUE(again.OpenPrivacyPolicyURL());
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/links/gizmodrome-privacy/"}));
}

}  // namespace
}  // namespace app::test
