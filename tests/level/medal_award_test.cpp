// The medal award: what the modal says for the medals gained, the next goal, and the coin
// bonus animation handing over to the bonus shown in the completion window.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "level/medal_award.h"
#include "level/level_ui.h"
#include "tests/level/level_fixture.h"

namespace level::test {
namespace {

using namespace app;

TEST(MedalAwardText, FollowsTheMedalsGainedAndTheMedalNowHeld) {
    struct Case {
        Medal start, finish;
        int awarded;
        bool bronze, silver, gold;
        const char* title;
        const char* multiplier;
    };
    const Case cases[] = {
        {MEDAL_NONE, MEDAL_GOLD, 3, true, true, true, "Bronze, Silver, and Gold Medals Awarded!",
         "x 3"},
        {MEDAL_BRONZE, MEDAL_GOLD, 2, false, true, true, "Silver and Gold Medals Awarded!", "x 2"},
        {MEDAL_NONE, MEDAL_SILVER, 2, true, true, false, "Bronze and Silver Medals Awarded!",
         "x 2"},
        {MEDAL_BRONZE, MEDAL_SILVER, 1, false, true, false, "Silver Medal Awarded!", ""},
        {MEDAL_SILVER, MEDAL_GOLD, 1, false, false, true, "Gold Medal Awarded!", ""},
        {MEDAL_NONE, MEDAL_BRONZE, 1, true, false, false, "Bronze Medal Awarded!", ""},
        {MEDAL_GOLD, MEDAL_GOLD, 0, false, false, false, "", ""},
        {MEDAL_GOLD, MEDAL_BRONZE, 0, false, false, false, "", ""},  // a loss is no award
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " -> " + std::to_string(c.finish));
        MedalAward award = DescribeMedalAward(c.start, c.finish);
        EXPECT_EQ(award.awarded, c.awarded);
        EXPECT_EQ(award.bronze, c.bronze);
        EXPECT_EQ(award.silver, c.silver);
        EXPECT_EQ(award.gold, c.gold);
        EXPECT_EQ(award.title, c.title);
        EXPECT_EQ(award.multiplier, c.multiplier);
    }
}

TEST(MedalAwardText, NextGoalForMinigamesAndPuzzleLevels) {
    EXPECT_EQ(MedalNextGoalText(true, MEDAL_BRONZE), "Score at least 50 for silver!");
    EXPECT_EQ(MedalNextGoalText(true, MEDAL_SILVER), "Score at least 100 for gold!");
    EXPECT_EQ(MedalNextGoalText(false, MEDAL_BRONZE), "Finish all levels for silver!");
    EXPECT_EQ(MedalNextGoalText(false, MEDAL_SILVER), "Collect all stars for gold!");
    for (bool minigame : {true, false}) EXPECT_EQ(MedalNextGoalText(minigame, MEDAL_GOLD), "Well done!");
}

using MedalAwardFlow = LevelFixture;

TEST_F(MedalAwardFlow, TheCoinBonusAnimationEndsInTheBonusBesideTheWindow) {
    LevelFile f = Machines::DropIntoCup("Yellow", {"Yellow"});
    f.yellowBallTarget = 1;
    LevelState& state = Build(f, true, true);
    auto* screen = dynamic_cast<LevelUI*>(&state.GetLevelScreen());
    ASSERT_NE(screen, nullptr);
    Global().EnableRespondingToAndroidBackButton(false);  // as while the modal is up
    SoundLog::Clear();
    screen->ContinueAfterMedalAwarded();
    EXPECT_FALSE(screen->medalAwardedModal->activeSelf());
    Frames(2);
    EXPECT_TRUE(screen->medalCoinBonusAnimation->activeSelf());
    EXPECT_EQ(SoundLog::Count("coinBonus"), 1);
    EXPECT_EQ(SoundLog::Count("coinCollect"), 0);
    ASSERT_TRUE(StepUntil([&] { return SoundLog::Count("coinCollect") == 1; }, 3.0f));
    EXPECT_FALSE(screen->medalCoinBonusAnimation->activeSelf());
    EXPECT_TRUE(screen->coinReward->activeSelf());
    EXPECT_EQ(screen->coinRewardText->text(), "+0");
    EXPECT_FALSE(screen->IsMedalAwardInProgress());
    // The hook ran once and is gone.
    Frames(120);
    EXPECT_EQ(SoundLog::Count("coinCollect"), 1);
}

}  // namespace
}  // namespace level::test

namespace level::test {
namespace {

TEST_F(MedalAwardFlow, TheFifteenthOneCupLevelBringsBronzeAndItsBonus) {
    struct Case {
        bool medalsOn;
        bool modal;
    };
    for (Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.medalsOn);
        SetUp();
        WriteSaveFileOfTestGroup(c.medalsOn ? 25 : 24);
        EstablishApplication();
        for (int level = 2; level <= 15; ++level) Store().SetLevelComplete(level);
        LevelFile f = Machines::DropIntoCup("Yellow", {"Yellow"}, 1);
        f.yellowBallTarget = 1;
        LevelState& state = Build(f, false, true);
        auto* screen = dynamic_cast<LevelUI*>(&state.GetLevelScreen());
        ASSERT_NE(screen, nullptr);
        std::uint32_t coinsBefore = Global().GetRuns();
        state.Run();
        ASSERT_TRUE(StepUntil([&] { return screen->AreStarsShown(); }, 10.0f));
        EXPECT_EQ(screen->medalAwardedModal->activeSelf(), c.modal);
        EXPECT_EQ(screen->IsMedalAwardInProgress(), c.modal);
        if (!c.modal) {
            TearDown();
            continue;
        }
        // The token earned by the first completion waits under the medal modal.
        EXPECT_TRUE(screen->minigameTokenAwardedModal->activeSelf());
        EXPECT_EQ(screen->medalTitleText->text(), "Bronze Medal Awarded!");
        EXPECT_EQ(screen->medalNextGoalText->text(), "Finish all levels for silver!");
        EXPECT_TRUE(screen->medalPictures[0]->activeSelf());
        EXPECT_FALSE(screen->medalPictures[1]->activeSelf());
        EXPECT_FALSE(screen->medalCoinBonusMultiplier->object().activeSelf());
        // The level state added the bonus at completion; the screen only presents it.
        EXPECT_EQ(Global().GetRuns(), coinsBefore + 100);
        // The back key waits for the bonus to be presented, then leads back to the menu.
        runtime->scenes().Register("Menu.Main", [](engine::World&) {});
        std::string level = runtime->scenes().activeSceneName();
        auto backKey = [&] {
            input->KeyDown(engine::input::Key::Escape);
            Frames(1);
            input->KeyUp(engine::input::Key::Escape);
            Frames(3);
            return runtime->scenes().activeSceneName();
        };
        EXPECT_EQ(backKey(), level);
        screen->ContinueAfterMedalAwarded();
        EXPECT_EQ(backKey(), level);  // under the coin bonus too
        ASSERT_TRUE(StepUntil([&] { return !screen->IsMedalAwardInProgress(); }, 3.0f));
        EXPECT_EQ(screen->coinRewardText->text(), "+100");
        EXPECT_EQ(Global().GetRuns(), coinsBefore + 100);
        EXPECT_EQ(backKey(), "Menu.Main");
        TearDown();
    }
}

}  // namespace
}  // namespace level::test
