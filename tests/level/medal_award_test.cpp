// The medal award: what the modal says for the medals gained, the next goal, and the coin
// bonus animation handing over to the bonus shown in the completion window.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "level/medal_award.h"
#include "level/plain_level_screen.h"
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

class MedalAwardFlow : public LevelFixture {};

TEST_F(MedalAwardFlow, TheCoinBonusAnimationEndsInTheBonusBesideTheWindow) {
    LevelFile f = Machines::DropIntoCup("Yellow", {"Yellow"});
    f.yellowBallTarget = 1;
    LevelState& state = Build(f, true, true);
    auto* screen = dynamic_cast<PlainLevelScreen*>(&state.GetLevelScreen());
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
