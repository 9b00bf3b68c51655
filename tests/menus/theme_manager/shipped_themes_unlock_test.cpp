// The shipped theme list as a new player meets it: the first two themes free, every later one
// locked until bought with coins in the theme window, and the purchase kept in the save file.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "save/persistent_state_saver_v1.h"
#include "tests/menus/theme_manager/theme_manager_fixture.h"
#include "menus/theme_manager/theme_manager.h"
#include "menus/theme_manager/theme_ui_handler.h"

namespace menus::test {

using themes::Theme;
namespace {

// The theme window's fixture, but on the shipped content itself (no added test theme).
class ShippedThemes : public ThemeManagerFixture, public ::testing::WithParamInterface<std::uint32_t> {
protected:
    void SetUp() override {
        menus::test::MenuFixture::SetUp();
        global->analyticsManager = &analytics;
    }

    // Scrolls the window's list, as a player's finger does, until the row's unlock button is
    // well inside the screen or the list's end is reached (screen points count up from the
    // bottom); then taps it.
    void ScrollToAndTapUnlock(std::uint32_t themeNumber) {
        engine::Object* button = InRow(themeNumber, "Unlock/UnlockButton");
        ASSERT_NE(button, nullptr);
        float before = -1.0e9f;
        for (int drags = 0; drags < 6 && CentreOf(*button).y < 400.0f && CentreOf(*button).y > before; ++drags) {
            before = CentreOf(*button).y;
            Drag({360.0f, 400.0f}, {360.0f, 800.0f}, 12);
            Step(60);  // until the list comes to rest
        }
        ASSERT_GE(CentreOf(*button).y, 60.0f) << "the row stays below the screen";
        TapInRow(themeNumber, "Unlock/UnlockButton");
    }
};

std::vector<std::string> ShippedNames() {
    std::ifstream in(std::filesystem::path(GIZMO_TEST_SOURCE_DIR) / "content" / "themes" / "themes.json");
    return nlohmann::json::parse(in).get<std::vector<std::string>>();
}

TEST_F(ShippedThemes, ANewSaveHasOnlyTheFirstTwoThemesAndTheRestCostMoreAndMore) {
    const std::vector<std::string> names = ShippedNames();
    ASSERT_EQ(global->themesList().size(), names.size());
    ASSERT_GE(names.size(), 5u);
    const save::PersistentStateSaverV1& store = global->GetPersistentState();
    std::uint32_t previousPrice = 0;
    for (std::uint32_t n = 0; n < names.size(); ++n) {
        SCOPED_TRACE(names[n]);
        const Theme* theme = global->themesList().Get(n);
        ASSERT_NE(theme, nullptr);
        EXPECT_EQ(theme->themeName, names[n]);
        EXPECT_FALSE(theme->productName.empty());
        EXPECT_FALSE(theme->productDescription.empty());
        EXPECT_EQ(store.IsThemeUnlocked(n), n <= 1);
        if (n <= 1) {
            EXPECT_EQ(theme->coinsPrice, 0u);
        } else {
            // Dearer the later it comes, so the first one bought is the cheapest.
            EXPECT_GT(theme->coinsPrice, previousPrice);
            previousPrice = theme->coinsPrice;
            EXPECT_EQ(theme->GetCoinsPrice(store), theme->coinsPrice);
        }
    }
}

TEST_P(ShippedThemes, BoughtInTheThemeWindowWithCoinsEarnedAndKeptInTheSave) {
    const std::uint32_t n = GetParam();
    const Theme* theme = global->themesList().Get(n);
    ASSERT_NE(theme, nullptr);
    const std::uint32_t price = theme->coinsPrice;
    ASSERT_GT(price, 0u);

    // One coin short: the window refuses and nothing changes.
    global->AddToRuns(price - 1);
    OpenFromMainMenu();
    ScrollToAndTapUnlock(n);
    EXPECT_TRUE(Window()->notEnoughCoins->activeSelf());
    EXPECT_FALSE(Window()->spendCoins->activeSelf());
    EXPECT_FALSE(global->GetPersistentState().IsThemeUnlocked(n));
    EXPECT_EQ(global->GetRuns(), price - 1);
    Window()->notEnoughCoins->SetActive(false);

    // One more coin, and the purchase goes through and dresses the game in the theme.
    global->AddToRuns(1);
    ScrollToAndTapUnlock(n);
    ASSERT_TRUE(Window()->spendCoins->activeSelf());
    TapInWindow("SpendCoins/Window/Confirm");
    EXPECT_EQ(global->GetRuns(), 0u);
    EXPECT_TRUE(global->GetPersistentState().IsThemeUnlocked(n));
    EXPECT_EQ(global->GetCurrentTheme()->themeName, theme->themeName);
    EXPECT_EQ(analytics.unlocked, std::vector<std::uint32_t>{n});

    // The save file holds the unlock and the coins spent; the other new themes stay locked.
    Open(app::scenes::SETTINGS_MENU);
    Restart();
    const save::PersistentStateSaverV1& store = global->GetPersistentState();
    EXPECT_TRUE(store.IsThemeUnlocked(n));
    EXPECT_EQ(store.GetNumCoins(), 0u);
    EXPECT_EQ(store.GetCurrentTheme(), n);
    for (std::uint32_t other = 2; other < global->themesList().size(); ++other) {
        if (other != n) {
            EXPECT_FALSE(store.IsThemeUnlocked(other)) << other;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBoughtTheme, ShippedThemes, ::testing::Values(2u, 3u, 4u),
                         [](const ::testing::TestParamInfo<std::uint32_t>& info) {
                             return "Theme" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace menus::test
