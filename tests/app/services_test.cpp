// The application object's services as plain objects: no scene, no application object.
#include <gtest/gtest.h>

#include <vector>

#include "app/device_watch.h"
#include "app/medal_rules.h"
#include "app/navigation.h"
#include "app/play_clock.h"
#include "app/web_links.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/platform/storage.h"
#include "save/persistent_state_saver_v1.h"
#include "tests/app/app_fixture.h"

namespace app::test {
namespace {

// The members are built in the order they are declared, and each leans on those above it: the
// storage needs the folder, the store needs the storage and the random source its lambda reads,
// and the rules read the store.
class MedalRulesTest : public ::testing::Test {
protected:
    engine::test::TempFolder folder;
    engine::platform::Storage storage{folder.path()};
    engine::Random random;
    save::PersistentStateSaverV1 store{false, storage, [this] { return random.Value(); }};
    MedalRules rules{store};
};

TEST_F(MedalRulesTest, GroupMedalsFollowLevelsAndStars) {
    // With levels 1 to 14 of 30 complete there is no medal yet; the fifteenth, half of the group,
    // brings bronze.
    for (int level = 1; level <= 14; ++level) store.SetLevelComplete(level);
    EXPECT_EQ(rules.GetMainGameMedal(1, 30), MEDAL_NONE);
    store.SetLevelComplete(15);
    EXPECT_EQ(rules.GetMainGameMedal(1, 30), MEDAL_BRONZE);
    for (int level = 16; level <= 30; ++level) store.SetLevelComplete(level);
    for (int level = 1; level <= 30; ++level) {
        for (std::uint8_t star = 1; star <= 3; ++star) {
            // Leaves out the third star of level 30, giving 30 * 3 - 1 = 89 stars. That one
            // missing star holds the group at silver until it is set below.
            if (level != 30 || star != 3) store.SetStarCollected(level, star);
        }
    }
    EXPECT_EQ(rules.GetMainGameMedal(1, 30), MEDAL_SILVER);  // 30 complete, 89 stars
    store.SetStarCollected(30, 3);
    EXPECT_EQ(rules.GetMainGameMedal(1, 30), MEDAL_GOLD);
    EXPECT_EQ(rules.GetStarsCollected(1, 30), 90);
    // Both ends of the range count, and progress in levels 1 to 30 does not leak into the next
    // group.
    EXPECT_EQ(rules.GetMainGameMedal(31, 60), MEDAL_NONE);
}

TEST_F(MedalRulesTest, MinigameMedalsFollowHighScoresAndTheLowestCountsForAll) {
    // Scores from both sides of each threshold: 25 is the first bronze, 50 the first silver and
    // 100 the first gold.
    const std::pair<std::uint32_t, Medal> scores[] = {{24, MEDAL_NONE},   {25, MEDAL_BRONZE},
                                                      {49, MEDAL_BRONZE}, {50, MEDAL_SILVER},
                                                      {99, MEDAL_SILVER}, {100, MEDAL_GOLD}};
    for (const auto& [score, medal] : scores) {
        store.SetMinigameHiScore(1, score);
        EXPECT_EQ(rules.GetMinigameMedal(1), medal) << score;
    }
    for (int game = 1; game <= 8; ++game) store.SetMinigameHiScore(game, 100);
    EXPECT_EQ(rules.GetAllMinigamesMedal(), MEDAL_GOLD);
    // The setter stores a lower score over a higher one. Game 5 falls from 100 to 24, and that one
    // game without a medal takes the medal for all eight away.
    store.SetMinigameHiScore(5, 24);
    EXPECT_EQ(rules.GetAllMinigamesMedal(), MEDAL_NONE);
    EXPECT_TRUE(MedalRules::IsFreeGiftLevel(4));
    EXPECT_FALSE(MedalRules::IsFreeGiftLevel(5));
}

TEST(PlayClock, FrameRatePauseAndFastForward) {
    engine::Time time;
    std::vector<bool> sleepCalls;
    // The hook notes each request about the screen: true keeps it awake, false lets it sleep. It
    // captures sleepCalls by reference, so the vector has to outlive the watch.
    DeviceWatch device([&](bool neverSleeps) { sleepCalls.push_back(neverSleeps); });
    PlayClock clock(time, device);
    clock.SetHiFrameRate();
    EXPECT_EQ(time.targetFrameRate(), 60);
    // The lock outranks later requests: SetLoFrameRate leaves the target at 24.
    clock.LockFrameRate(24);
    clock.SetLoFrameRate();
    EXPECT_EQ(time.targetFrameRate(), 24);

    int started = 0, stopped = 0;
    clock.onFastForwardStarted = [&] { ++started; };
    clock.onFastForwardStopped = [&] { ++stopped; };
    clock.SetTimeScaleNormal();  // not fast: no stop hook
    clock.SetTimeScaleFast();
    EXPECT_FLOAT_EQ(time.timeScale(), PlayClock::FAST_TIME_SCALE);
    clock.SetTimeScaleNormal();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(stopped, 1);

    // Watching makes the first call, true. The paused Advance of 5 seconds makes the second,
    // false, and adds nothing to play time, which stays at the 1 second advanced before the pause.
    device.SetScreenBeingWatchedByUser();
    clock.Advance(1.0f);
    clock.SetGamePaused(true);
    EXPECT_FLOAT_EQ(time.timeScale(), 0.0f);
    clock.Advance(5.0f);  // paused: play time stands still, the screen may sleep
    EXPECT_FLOAT_EQ(clock.timeSinceStartup(), 1.0f);
    EXPECT_EQ(sleepCalls, (std::vector<bool>{true, false}));
    // Clears the pause and puts the time scale back from 0 to 1, so a scene loaded from a paused
    // game does not start frozen.
    clock.ResumeForSceneLoad();
    EXPECT_FALSE(clock.IsGameCurrentlyPaused());
    EXPECT_FLOAT_EQ(time.timeScale(), 1.0f);
}

TEST(DeviceWatch, TheScreenSleepsFifteenSecondsAfterARun) {
    std::vector<bool> sleepCalls;
    DeviceWatch device([&](bool neverSleeps) { sleepCalls.push_back(neverSleeps); });
    // A folder that does not exist, so the outcome does not hang on the power supply of the
    // machine running the test.
    device.powerSupplyRoot = "/nonexistent";
    device.SetScreenBeingWatchedByUser();
    device.DelayScreenWaitingForUserInput();
    // Fourteen one-second steps stay below the fifteen-second delay, so only the first call, true,
    // is on record. The next step reaches 15 and adds false.
    for (int i = 0; i < 14; ++i) device.Advance(1.0f);
    EXPECT_EQ(sleepCalls, (std::vector<bool>{true}));
    device.Advance(1.0f);
    EXPECT_EQ(sleepCalls, (std::vector<bool>{true, false}));
    EXPECT_FALSE(device.IsScreenTimeoutRunning());
}

// The default of 400 seconds played lies beyond the 300-second wait, so a test that does not care
// about the wait can leave it out.
ShowcaseFacts Facts(std::vector<bool> unlocked, std::uint8_t last = 0, float played = 400.0f) {
    ShowcaseFacts facts;
    facts.themeUnlocked = std::move(unlocked);
    facts.lastShowcasedTheme = last;
    facts.timeSinceStartup = played;
    return facts;
}

TEST(Navigation, TheNextThemeToShowcaseIsTheNextLockedOneAndWraps) {
    Navigation n;
    struct Case {
        std::vector<bool> unlocked;
        std::uint8_t last;
        std::uint8_t next;
    };
    // The search starts after the last theme shown. With 2 and 3 locked, last 3 wraps past the
    // unlocked 0 and 1 to give 2. With nothing locked the result is 0, and a last value of 255,
    // outside the list, still finds the first locked theme, 1.
    const Case cases[] = {
        {{true, true, false, false}, 0, 2}, {{true, true, false, false}, 2, 3},
        {{true, true, false, false}, 3, 2}, {{true, true, true, true}, 1, 0},
        {{true, false, true, false}, 255, 1},
    };
    for (const Case& c : cases) {
        // The cast makes the message print a number; a std::uint8_t would be streamed as a
        // character.
        EXPECT_EQ(n.GetNextThemeToShowcase(Facts(c.unlocked, c.last)), c.next) << int(c.last);
    }
}

TEST(Navigation, ShowcasesComeOnceARunAfterFiveMinutesAndTheRatingFirst) {
    Navigation n;
    EXPECT_FALSE(n.CanShowShowcase(Facts({true, true, false}, 0, 299.0f)));
    EXPECT_TRUE(n.CanShowShowcase(Facts({true, true, false}, 0, 300.0f)));
    // Choosing is what uses up the showcase of this run, not asking: CanShowShowcase was true just
    // before and is false afterwards, though 400 seconds are played. Theme 2 is picked as the only
    // locked one.
    EXPECT_EQ(n.ChooseShowcase(Facts({true, true, false}), "Level.004"), Navigation::Showcase::Theme);
    EXPECT_EQ(n.GetThemeToShowcase(), 2u);
    EXPECT_FALSE(n.CanShowShowcase(Facts({true, true, false})));
    // Taking the scene also forgets it, so the second call falls back to the main menu.
    EXPECT_EQ(n.TakeSceneAfterShowcase(), "Level.004");
    EXPECT_EQ(n.TakeSceneAfterShowcase(), "Menu.Main");

    ShowcaseFacts rating = Facts({true, true, true}, 0, 0.0f);
    rating.installedFromStore = true;
    rating.oneCupLevelsCompleted = 30;
    EXPECT_TRUE(n.CanShowShowcase(rating));  // no wait, and not once a run
    EXPECT_EQ(n.ChooseShowcase(rating, ""), Navigation::Showcase::Rating);
    // With the rating already asked and every theme unlocked, neither of the first two kinds
    // applies and the choice falls to music.
    rating.ratingAlreadyAsked = true;
    EXPECT_EQ(n.ChooseShowcase(rating, ""), Navigation::Showcase::Music);
}

TEST(WebLinks, OffWithoutAnAddress) {
    std::vector<std::string> opened;
    auto record = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    WebLinks off("", "", record);
    EXPECT_FALSE(off.OpenWebPath("/links/x/"));
    EXPECT_FALSE(off.OpenAppStore());
    WebLinks on("https://example.org", "https://store.example/gizmo", record);
    EXPECT_TRUE(on.OpenWebPath("/links/x/"));
    EXPECT_TRUE(on.OpenAppStore());
    // Exactly two entries: the links without an address returned false without calling the opener.
    // The path is appended to the base as it stands, so it brings its own leading slash.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/links/x/", "https://store.example/gizmo"}));
}

}  // namespace
}  // namespace app::test
