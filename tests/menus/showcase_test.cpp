// The screens between two scenes: the theme showcase's price and unlock, leaving at once when
// there is nothing to show, the rating showcase's answers, and where each leads on.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/ui/label.h"
#include <fstream>

#include "menus/showcases/low_battery_warning.h"
#include "menus/showcases/showcase.h"
#include "menus/showcases/showcase_rating.h"
#include "tests/menus/menu_fixture.h"

namespace menus::test {
namespace {

class ShowcaseTest : public MenuFixture {
protected:
    // The theme showcase before `after`, as the application object schedules it: the next
    // locked theme after the last one shown (Candy Box, theme 2, on a new save).
    Showcase& OpenThemeShowcase(const std::string& after = "Level.004") {
        global->LoadShowcase(after);
        Step(3);
        EXPECT_EQ(ActiveScene(), "Menu.Showcase");
        Showcase* showcase = FindComponent<Showcase>();
        EXPECT_NE(showcase, nullptr);
        return *showcase;
    }
    static std::string Text(engine::ui::Label* label) { return label ? label->text() : "(none)"; }
};

TEST_F(ShowcaseTest, TheThemeShowcaseAsksWhatIsStillOwedEverywhere) {
    global->GetPersistentState().SetCoinsPaidTowardsTheme(2, 100);  // Candy Box costs 300
    Showcase& s = OpenThemeShowcase();
    EXPECT_EQ(s.themeToShowcase(), 2u);
    EXPECT_EQ(s.coinsPrice(), 200u);
    for (engine::ui::Label* label : {s.coinsPriceText, s.coinsRequiredText, s.spendCoinsPrice})
        EXPECT_EQ(Text(label), "200");
    EXPECT_EQ(Text(s.productTitle), "Candy Box");
    EXPECT_EQ(Text(s.spendCoinsProductTitle), "Candy Box");
    EXPECT_FALSE(Text(s.productDescription).empty());
}

TEST_F(ShowcaseTest, TooFewCoinsRefusesAndEnoughUnlocksStoresAndLeadsOn) {
    Showcase& s = OpenThemeShowcase();
    global->AddToRuns(299);
    s.InitiateCoinPurchase();
    EXPECT_TRUE(s.notEnoughCoins->activeSelf());
    EXPECT_FALSE(s.spendCoins->activeSelf());
    s.CloseNotEnoughCoinsWindow();
    global->AddToRuns(1);
    s.InitiateCoinPurchase();
    EXPECT_TRUE(s.spendCoins->activeSelf());
    s.SpendCoinsAndUnlock();
    auto& store = global->GetPersistentState();
    EXPECT_TRUE(store.IsThemeUnlocked(2));
    EXPECT_EQ(store.GetCurrentTheme(), 2u);
    EXPECT_EQ(global->GetRuns(), 0u);
    EXPECT_TRUE(s.blocker->activeSelf());
    Step(3);
    EXPECT_EQ(ActiveScene(), "Level.004");
}

TEST_F(ShowcaseTest, NoThanksLeadsOnAndAnUnlockedThemeIsNeverShown) {
    Showcase& s = OpenThemeShowcase("Level.007");
    s.NoThanksClicked();
    Step(3);
    EXPECT_EQ(ActiveScene(), "Level.007");
    // Unlocked while the showcase was on its way: it leaves at once, without a sound.
    global->LoadShowcase("Level.008");  // theme 3, the next locked one
    global->GetPersistentState().UnlockTheme(3);
    ResetClicks();
    Step(4);
    EXPECT_EQ(ActiveScene(), "Level.008");
}

TEST_F(ShowcaseTest, TheRatingShowcaseInvitesTopAnswersToTheStoreAndThanksTheRest) {
    for (int rating : {ShowcaseRating::TOP_RATING, 5}) {
        SCOPED_TRACE(rating);
        Open("Menu.Showcase.Rating");
        ShowcaseRating* r = FindComponent<ShowcaseRating>();
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->beforeRating->activeSelf());
        r->ApplyRating(rating);
        bool top = rating == ShowcaseRating::TOP_RATING;
        EXPECT_FALSE(r->beforeRating->activeSelf());
        EXPECT_EQ(r->afterGoodRating->activeSelf(), top);
        EXPECT_EQ(r->playStoreAskText->activeInHierarchy(), top);
        EXPECT_EQ(r->afterBadRating->activeSelf(), !top);
    }
}

// A battery in a folder laid out as /sys/class/power_supply is.
void WriteBattery(const std::filesystem::path& root, int percent, const char* status) {
    std::filesystem::create_directories(root / "BAT0");
    std::ofstream(root / "BAT0" / "type") << "Battery\n";
    std::ofstream(root / "BAT0" / "capacity") << percent << "\n";
    std::ofstream(root / "BAT0" / "status") << status << "\n";
}

TEST_F(ShowcaseTest, TheLowBatteryWindowComesOnItsIntervalAndGoesWithTheCharger) {
    global->lowBatteryWarning = BuildLowBatteryWarning;  // as the launcher hands it over
    Open("Menu.Main");
    engine::test::TempFolder power;
    WriteBattery(power.path(), 12, "Discharging");
    app::DeviceWatch& device = global->device();
    device.powerSupplyRoot = power.path();
    device.PollBattery();
    Step(2);
    EXPECT_EQ(FindComponent<LowBatteryWarning>(), nullptr);  // the interval has not passed
    device.Advance(app::DeviceWatch::LOW_BATTERY_DISPLAY_INTERVAL);
    Step(2);
    ASSERT_NE(FindComponent<LowBatteryWarning>(), nullptr);
    EXPECT_EQ(runtime->world().FindObjectsOfType<LowBatteryWarning>().size(), 1u);
    // The charger goes in: at the next poll the window closes itself, and says so.
    WriteBattery(power.path(), 12, "Charging");
    device.Advance(app::DeviceWatch::BATTERY_POLL_SECONDS + 0.1f);
    Step(2);
    EXPECT_EQ(FindComponent<LowBatteryWarning>(), nullptr);
    EXPECT_FALSE(device.TakeLowBatteryWarningTurn());  // the interval starts again
}

}  // namespace
}  // namespace menus::test
