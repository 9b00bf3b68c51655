// The medal award: what the modal says for the medals gained, the next goal, and the coin
// bonus animation handing over to the bonus shown in the completion window.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "level/screen/level_ui.h"
#include "level/rules/medal_award.h"
#include "tests/level/level_fixture.h"

namespace level::test {
namespace {

using namespace app;

// Each row pairs the medal held before with the one held now. An award covers the steps above the
// first up to the second, so bronze to gold gives 2, silver and gold, and leaves the bronze flag
// false. When the second is not higher than the first, nothing is awarded.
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
        // The trace names the row in any failure, since all rows share the same checks.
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
    // The first argument picks the wording for minigames or puzzle levels. The second is the medal
    // already held, so the text names the one after it: with bronze held, the goal is silver.
    EXPECT_EQ(MedalNextGoalText(true, MEDAL_BRONZE), "Score at least 50 for silver!");
    EXPECT_EQ(MedalNextGoalText(true, MEDAL_SILVER), "Score at least 100 for gold!");
    EXPECT_EQ(MedalNextGoalText(false, MEDAL_BRONZE), "Finish all levels for silver!");
    EXPECT_EQ(MedalNextGoalText(false, MEDAL_SILVER), "Collect all stars for gold!");
    // Gold has no medal after it, so both kinds of level get the same closing text.
    for (bool minigame : {true, false})
        EXPECT_EQ(MedalNextGoalText(minigame, MEDAL_GOLD), "Well done!");
}

using MedalAwardFlow = LevelFixture;

TEST_F(MedalAwardFlow, TheCoinBonusAnimationEndsInTheBonusBesideTheWindow) {
    LevelFile f = Machines::DropIntoCup("Yellow", {"Yellow"});
    f.yellowBallTarget = 1;
    LevelState& state = Build(f, true, true);
    // The cast gives null for any other kind of screen, and the assertion then ends the test
    // before the pointer is used.
    auto* screen = dynamic_cast<LevelUI*>(&state.GetLevelScreen());
    ASSERT_NE(screen, nullptr);
    Global().EnableRespondingToAndroidBackButton(false);  // as while the modal is up
    // The bonus is in the total already; the header shows it when the coins arrive.
    const std::string before = screen->numberOfRuns->text();
    // The total is raised only after the header text was copied, so a later difference from the
    // copy means that the header was refreshed.
    Global().AddToRuns(100);
    // Clearing here makes the sound counts below start from the moment the modal is left.
    SoundLog::Clear();
    screen->ContinueAfterMedalAwarded();
    EXPECT_FALSE(screen->medalAwardedModal->activeSelf());
    // Two frames are enough for the animation to appear and play its opening sound, but the coins
    // are still on their way.
    Frames(2);
    EXPECT_TRUE(screen->medalCoinBonusAnimation->activeSelf());
    EXPECT_EQ(SoundLog::Count("coinBonus"), 1);
    EXPECT_EQ(SoundLog::Count("coinCollect"), 0);
    // Well into the animation the header still holds the old text, although the 100 coins are
    // already in the total.
    Frames(30);
    EXPECT_EQ(screen->numberOfRuns->text(), before);
    // The arrival sound marks the handover, so the checks below describe the screen at that
    // moment: header refreshed, animation hidden, reward shown.
    ASSERT_TRUE(StepUntil([&] { return SoundLog::Count("coinCollect") == 1; }, 3.0f));
    EXPECT_NE(screen->numberOfRuns->text(), before);
    EXPECT_FALSE(screen->medalCoinBonusAnimation->activeSelf());
    EXPECT_TRUE(screen->coinReward->activeSelf());
    // The 100 coins went straight into the total and not through a completed level, so the level
    // itself has no bonus to present. After a real completion the same label reads +100.
    EXPECT_EQ(screen->coinRewardText->text(), "+0");
    EXPECT_FALSE(screen->IsMedalAwardInProgress());
    // The hook ran once and is gone.
    Frames(120);
    EXPECT_EQ(SoundLog::Count("coinCollect"), 1);
}

// Minigame scores give the medals (25 bronze, 50 silver, 100 gold), so a high score held
// before the run and the run's score give every award.
TEST_F(MedalAwardFlow, TheModalShowsTheNamedMedalsOfEachAwardAndNothingElse) {
    using Medals = engine::Object* LevelUI::*;
    // The medals are named by pointers to members because every case builds a new screen. They can
    // be listed before a screen exists and are resolved with screen->* later.
    struct Case {
        std::uint32_t highScore, score;
        std::vector<Medals> shown;  // left to right
        const char* title;
        const char* multiplier;
    };
    // A high score of 30 already holds bronze. A run of 120 then passes both 50 and 100, so that
    // case gains silver and gold and shows two medals.
    const Case cases[] = {
        {0, 120, {&LevelUI::threeMedals}, "Bronze, Silver, and Gold Medals Awarded!", "x 3"},
        {30,
         120,
         {&LevelUI::twoMedalsSilver, &LevelUI::twoMedalsGold},
         "Silver and Gold Medals Awarded!",
         "x 2"},
        {0,
         60,
         {&LevelUI::twoMedalsBronze, &LevelUI::twoMedalsSilver},
         "Bronze and Silver Medals Awarded!",
         "x 2"},
        {30, 60, {&LevelUI::singleMedalSilver}, "Silver Medal Awarded!", ""},
        {60, 120, {&LevelUI::singleMedalGold}, "Gold Medal Awarded!", ""},
        {0, 30, {&LevelUI::singleMedalBronze}, "Bronze Medal Awarded!", ""},
    };
    // All seven objects are listed so that the ones a case does not want are checked as hidden
    // too.
    const Medals all[] = {&LevelUI::singleMedalBronze, &LevelUI::singleMedalSilver,
                          &LevelUI::singleMedalGold,   &LevelUI::twoMedalsBronze,
                          &LevelUI::twoMedalsSilver,   &LevelUI::twoMedalsGold,
                          &LevelUI::threeMedals};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The framework has already set the fixture up once. Setting it up again for every case
        // keeps scores and screens of one case out of the next, and the TearDown at the end of the
        // loop pairs with it.
        SetUp();
        WriteSaveFileOfTestGroup(25);  // medals shown
        // The high score stands for the medal held before the run, so it goes in before the level
        // is built and scored. The same 3 is passed to Machines::Empty.
        EstablishApplication().GetPersistentState().SetMinigameHiScore(3, c.highScore);
        LevelState& state = BuildMode(Machines::Empty(3), Mode::Minigame);
        auto* screen = dynamic_cast<LevelUI*>(&state.GetLevelScreen());
        ASSERT_NE(screen, nullptr);
        // The score must be in place before completion, which is when it is weighed against the
        // high score.
        state.AddToCoinsEarned(c.score);
        state.SetMinigameComplete();
        ASSERT_TRUE(StepUntil([&] { return screen->medalAwardedModal->activeSelf(); }, 4.0f));
        for (Medals medals : all) {
            bool wanted = std::find(c.shown.begin(), c.shown.end(), medals) != c.shown.end();
            EXPECT_EQ((screen->*medals)->activeSelf(), wanted) << (screen->*medals)->name();
        }
        // One medal in the middle of the row, two side by side about it, the lower on the left.
        const float pitch = c.shown.size() == 2 ? 300.0f : 0.0f;
        // With two medals x is (0 - 0.5) * 300 = -150 and (1 - 0.5) * 300 = 150. With a single
        // object the pitch is 0, which puts it at x = 0.
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            auto* rect = (screen->*c.shown[i])->GetComponent<engine::ui::RectTransform>();
            EXPECT_FLOAT_EQ(rect->anchoredPosition().x, (static_cast<float>(i) - 0.5f) * pitch);
            EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 90.0f);
        }
        EXPECT_EQ(screen->medalTitleText->text(), c.title);
        EXPECT_EQ(screen->medalCoinBonusMultiplier->text(), c.multiplier);
        EXPECT_EQ(screen->medalCoinBonusMultiplier->object().activeSelf(), *c.multiplier != '\0');
        TearDown();
    }
}

TEST_F(MedalAwardFlow, TheThreeMedalsAreOneGroupInARow) {
    LevelState& state = Build(Machines::Empty(), true, true);
    auto* screen = dynamic_cast<LevelUI*>(&state.GetLevelScreen());
    ASSERT_NE(screen, nullptr);
    const char* names[] = {"Bronze", "Silver", "Gold"};
    // The positions are (0 - 1) * 300 = -300, then 0, then 300, so the medals stand from lowest to
    // highest with silver in the middle.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[i]);
        engine::Object* medal = screen->threeMedals->Find(names[i]);
        ASSERT_NE(medal, nullptr);
        EXPECT_TRUE(medal->activeSelf());  // the group shows and hides them together
        EXPECT_FLOAT_EQ(medal->GetComponent<engine::ui::RectTransform>()->anchoredPosition().x,
                        (static_cast<float>(i) - 1.0f) * 300.0f);
    }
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
        // Levels 2 to 15 make fourteen completions. The machine built with number 1 below supplies
        // the fifteenth when it is run.
        for (int level = 2; level <= 15; ++level) Store().SetLevelComplete(level);
        LevelFile f = Machines::DropIntoCup("Yellow", {"Yellow"}, 1);
        f.yellowBallTarget = 1;
        LevelState& state = Build(f, false, true);
        auto* screen = dynamic_cast<LevelUI*>(&state.GetLevelScreen());
        ASSERT_NE(screen, nullptr);
        // The coins are read after the fourteen completions, so the later difference comes from
        // this run alone.
        std::uint32_t coinsBefore = Global().GetRuns();
        state.Run();
        ASSERT_TRUE(StepUntil([&] { return screen->AreStarsShown(); }, 10.0f));
        EXPECT_EQ(screen->medalAwardedModal->activeSelf(), c.modal);
        EXPECT_EQ(screen->IsMedalAwardInProgress(), c.modal);
        // Without medals there is no modal to follow. This branch tears down by itself because
        // continue skips the TearDown at the end of the loop.
        if (!c.modal) {
            TearDown();
            continue;
        }
        // The token earned by the first completion waits under the medal modal.
        EXPECT_TRUE(screen->minigameTokenAwardedModal->activeSelf());
        EXPECT_EQ(screen->medalTitleText->text(), "Bronze Medal Awarded!");
        EXPECT_EQ(screen->medalNextGoalText->text(), "Finish all levels for silver!");
        for (engine::Object* medals : screen->MedalObjects())
            EXPECT_EQ(medals->activeSelf(), medals == screen->singleMedalBronze);
        // A single medal has no multiplier to show.
        EXPECT_FALSE(screen->medalCoinBonusMultiplier->object().activeSelf());
        // The level state added the bonus at completion; the screen only presents it.
        EXPECT_EQ(Global().GetRuns(), coinsBefore + 100);
        // The back key waits for the bonus to be presented, then leads back to the menu.
        runtime->scenes().Register("Menu.Main", [](engine::World&) {});
        // The level's scene name is kept because a refused back key must leave it active.
        std::string level = runtime->scenes().activeSceneName();
        // One full key press, with a few frames after the release so that a scene change can take
        // effect before the active name is read.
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
        // The window now shows the bonus, and the unchanged total proves that presenting it did
        // not add it a second time.
        EXPECT_EQ(screen->coinRewardText->text(), "+100");
        EXPECT_EQ(Global().GetRuns(), coinsBefore + 100);
        EXPECT_EQ(backKey(), "Menu.Main");
        TearDown();
    }
}

}  // namespace
}  // namespace level::test
