// The rows of the theme manager: switching between unlocked themes, and paying for a locked
// one, through the window as the player taps it.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "menus/main_menu.h"
#include "tests/menus/theme_manager/theme_manager_fixture.h"
#include "menus/theme_manager/spend_coins_to_unlock_theme.h"
#include "menus/theme_manager/theme_manager.h"
#include "menus/theme_manager/theme_ui_handler.h"

namespace menus::test {
namespace {

using engine::render::Color;
using ThemeRows = ThemeManagerFixture;

// What a row offers: "locked", "in use" (the switch cannot be pressed and its label is faded)
// or "use"; anything else is a fault of the row.
std::string Offer(const ThemeUIHandler& row) {
    const bool locked = row.unlockButtons->activeSelf();
    if (locked == row.switchButton->object().activeSelf()) return "both or neither shown";
    if (locked) return "locked";
    const bool pressable = row.switchButton->interactable();
    const Color label = row.switchText->color();
    if (!pressable && label == Color(1, 1, 1, ThemeUIHandler::CURRENT_LABEL_ALPHA) &&
        row.switchText->text() == ThemeUIHandler::IN_USE_TEXT)
        return "in use";
    if (pressable && label.a == 1.0f && row.switchText->text() == ThemeUIHandler::USE_TEXT)
        return "use";
    return "switch half set";
}

TEST_F(ThemeRows, TheCurrentThemesRowCannotBeChosenAgainUntilAnotherThemeIs) {
    OpenFromMainMenu();
    EXPECT_EQ(Offer(*Row(0)), "in use");
    EXPECT_EQ(Offer(*Row(1)), "use");
    EXPECT_EQ(Offer(*Row(COPPER)), "locked");
    // A tap on the disabled button does nothing.
    TapInRow(0, "Switch");
    EXPECT_EQ(global->GetThemeCounter(), 1);

    ResetClicks();
    TapInRow(1, "Switch");
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(global->GetCurrentTheme()->themeNumber, 1u);
    EXPECT_EQ(global->GetPersistentState().GetCurrentTheme(), 1u);
    // The theme's look is applied to the labels after the switch; the faded one stays faded.
    Step(3);
    EXPECT_EQ(Offer(*Row(0)), "use");
    EXPECT_EQ(Offer(*Row(1)), "in use");

    // The row switched from follows in the next frame, not before.
    Row(0)->SwitchToThisTheme();
    EXPECT_EQ(Offer(*Row(0)), "in use");
    EXPECT_EQ(Offer(*Row(1)), "in use");
    Step();
    EXPECT_EQ(Offer(*Row(1)), "use");
    EXPECT_EQ(global->GetPersistentState().GetCurrentTheme(), 0u);
}

TEST_F(ThemeRows, AThemeNumberPastTheListSwitchesNothing) {
    OpenFromMainMenu();
    // 257 would reach theme 1 as a byte.
    ThemeUIHandler* row = Row(1);
    for (std::uint32_t number : {3u, 257u}) {
        row->themeNumber = number;
        row->SwitchToThisTheme();
        EXPECT_EQ(global->GetThemeCounter(), 1) << number;
        EXPECT_EQ(global->GetPersistentState().GetCurrentTheme(), 0u) << number;
    }
}

TEST_F(ThemeRows, UnlockingCostsTheCoinsStillOwedAndTooFewCoinsChangeNothing) {
    struct Case {
        const char* what;
        std::uint32_t coins;
        std::uint32_t paidBefore;
        const char* price;  // as the row and the confirmation show it
        bool enough;
    };
    const Case cases[] = {
        {"exactly the price", 500, 0, "500", true},
        {"100 paid towards 500", 400, 100, "400", true},
        {"more than enough", 1000, 100, "400", true},
        {"one coin short", 499, 0, "500", false},
        {"short after paying 100", 399, 100, "400", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseSaveFileOfTestGroup(24);
        Restart();
        analytics = {};
        save::PersistentStateSaverV1& store = global->GetPersistentState();
        global->AddToRuns(c.coins);
        store.SetCoinsPaidTowardsTheme(COPPER, c.paidBefore);
        OpenFromMainMenu();
        ThemeUIHandler* row = Row(COPPER);
        ThemeManager* window = Window();
        EXPECT_EQ(row->coinsPriceText->text(), c.price);
        EXPECT_EQ(row->coinsRequiredText->text(), c.price);

        TapInRow(COPPER, "Unlock/UnlockButton");
        auto* confirm = window->spendCoins->GetComponent<SpendCoinsToUnlockTheme>();
        EXPECT_EQ(window->spendCoins->activeSelf(), c.enough);
        EXPECT_EQ(window->notEnoughCoins->activeSelf(), !c.enough);
        EXPECT_EQ(RefusalPlays(), !c.enough);
        const std::uint32_t owed = COPPER_PRICE - c.paidBefore;
        if (c.enough) {
            EXPECT_EQ(confirm->productTitle->text(), "Copper");
            EXPECT_EQ(confirm->coinsPrice->text(), c.price);
            EXPECT_EQ(confirm->themeUIHandler(), row);
            TapInWindow("SpendCoins/Window/Confirm");
            EXPECT_FALSE(window->spendCoins->activeSelf());
            EXPECT_EQ(global->GetRuns(), c.coins - owed);
            EXPECT_TRUE(store.IsThemeUnlocked(COPPER));
            EXPECT_EQ(store.GetCurrentTheme(), COPPER);
            EXPECT_EQ(global->GetCurrentTheme()->themeNumber, COPPER);
            EXPECT_EQ(Offer(*row), "in use");
            EXPECT_EQ(Offer(*Row(0)), "use");
            EXPECT_EQ(window->numCoins->text(), menus::MainMenu::CountText(c.coins - owed));
            EXPECT_EQ(analytics.unlocked, std::vector<std::uint32_t>{COPPER});
        } else {
            EXPECT_EQ(global->GetRuns(), c.coins);
            EXPECT_FALSE(store.IsThemeUnlocked(COPPER));
            EXPECT_EQ(store.GetCoinsPaidTowardsTheme(COPPER), c.paidBefore);
            EXPECT_EQ(global->GetCurrentTheme()->themeNumber, 0u);
            EXPECT_EQ(Offer(*row), "locked");
            EXPECT_TRUE(analytics.unlocked.empty());
            // The window covers the rows; every refused request shows it afresh.
            auto* pop =
                window->notEnoughCoins->Find("Window")->GetComponent<engine::anim::Animator>();
            TapInRow(COPPER, "Unlock/UnlockButton");
            EXPECT_EQ(pop->EnterCount("Appear"), 1);
            row->TryToUnlockThisTheme();
            Step(15);  // popped up
            EXPECT_EQ(pop->EnterCount("Appear"), 2);
            TapInWindow("NotEnoughCoins/Window/OK");
            EXPECT_FALSE(window->notEnoughCoins->activeSelf());
        }
    }
}

TEST_F(ThemeRows, AConfirmationLeftOpenAfterItsThemeWasUnlockedTakesNoCoins) {
    global->AddToRuns(1000);
    OpenFromMainMenu();
    TapInRow(COPPER, "Unlock/UnlockButton");
    // Unlocked meanwhile (the showcase screen can do that too): the second payment is refused.
    ASSERT_TRUE(global->SpendCoinsAndUnlockTheme(COPPER, COPPER_PRICE));
    analytics = {};
    TapInWindow("SpendCoins/Window/Confirm");
    EXPECT_EQ(global->GetRuns(), 500u);
    EXPECT_TRUE(analytics.unlocked.empty());
    EXPECT_EQ(Offer(*Row(COPPER)), "in use");
}

}  // namespace
}  // namespace menus::test
