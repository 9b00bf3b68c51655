// The theme manager window over the menus: opened one at a time, muting the back key of the
// screen beneath, telling that screen when it goes, fitting every screen in both themes, and a
// player's whole visit from the main menu to the save file.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "menus/main_menu.h"
#include "tests/menus/layout_problems.h"
#include "tests/menus/theme_manager/theme_manager_fixture.h"
#include "menus/theme_manager/theme_manager.h"
#include "menus/theme_manager/theme_manager_window.h"
#include "menus/theme_manager/theme_ui_handler.h"

namespace menus::test {
namespace {

using ThemeManagerWindow = ThemeManagerFixture;

const char* const CLOSE = "Window/NavBarContainer/NavBar/Close";

struct CountingListener : app::IThemeManagerDestroyedListener {
    int calls = 0;
    void OnThemeManagerDestroyed() override { ++calls; }
};

// A minigame stands still while the window is open over it; the window still slides all the
// way in, and its shared windows still pop up.
TEST_F(ThemeManagerWindow, SlidesInAndPopsUpOverAPausedGameAsOverARunningOne) {
    float restingY[2] = {};
    float popScale[2] = {};
    for (bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "running");
        Open(app::scenes::MAIN_MENU);
        global->SetGamePaused(paused);
        global->ShowThemeManager(nullptr);
        Step(40);
        ASSERT_NE(Window(), nullptr);
        engine::Object* window = Window()->object().Find("Window");
        ASSERT_NE(window, nullptr);
        restingY[paused] = window->GetComponent<engine::ui::RectTransform>()->anchoredPosition().y;
        TapInRow(COPPER, "Unlock/UnlockButton");  // too few coins: the refusal pops up
        Step(40);
        engine::Object* refusal = Window()->notEnoughCoins;
        ASSERT_NE(refusal, nullptr);
        auto* pop = refusal->GetComponentInChildren<engine::anim::Animator>();
        ASSERT_NE(pop, nullptr);
        popScale[paused] = pop->transform().localScale().x;
        global->SetGamePaused(false);
        Window()->CloseWindow();
        Step(2);
    }
    EXPECT_FLOAT_EQ(restingY[1], restingY[0]);
    EXPECT_FLOAT_EQ(popScale[0], 1.0f);
    EXPECT_FLOAT_EQ(popScale[1], 1.0f);
}

TEST_F(ThemeManagerWindow, OneAtATimeOverAMutedScreenAndItsEndIsReportedOnce) {
    for (bool sceneChanges : {false, true}) {
        SCOPED_TRACE(sceneChanges ? "the scene beneath is unloaded" : "closed with its button");
        Open(app::scenes::TWO_CUP_MENU);
        CountingListener first, second;
        global->ShowThemeManager(&first);
        global->ShowThemeManager(&second);
        Step(20);  // slid in
        EXPECT_EQ(WindowCount(), 1u);
        EXPECT_TRUE(global->IsThemeManagerDisplaying());
        // Above every canvas of the screen, in the modal layer.
        EXPECT_EQ(Window()->canvas->sortingLayerName(), "Modals");
        EXPECT_EQ(Window()->canvas->sortingOrder(), THEME_MANAGER_SORTING_ORDER);
        // Back would leave the group menu; with the window open it does nothing.
        PressBack();
        EXPECT_EQ(ActiveScene(), app::scenes::TWO_CUP_MENU);
        EXPECT_EQ(WindowCount(), 1u);

        if (sceneChanges) {
            Open(app::scenes::MAIN_MENU);
        } else {
            ResetClicks();
            TapInWindow(CLOSE);
            EXPECT_EQ(Clicks(), 1);
        }
        EXPECT_EQ(WindowCount(), 0u);
        EXPECT_FALSE(global->IsThemeManagerDisplaying());
        EXPECT_EQ(first.calls, 1);
        EXPECT_EQ(second.calls, 0);
        // The screen beneath has its back key again.
        Open(app::scenes::TWO_CUP_MENU);
        PressBack();
        EXPECT_EQ(ActiveScene(), app::scenes::MAIN_MENU);
    }
}

TEST_F(ThemeManagerWindow, FitsEveryScreenInBothThemes) {
    const menus::test::Screen screens[] = {{720, 1280}, {1080, 1920}};
    for (int theme : {0, 1}) {
        for (menus::test::Screen screen : screens) {
            SCOPED_TRACE("theme " + std::to_string(theme) + " at " + std::to_string(screen.width));
            UseSaveFileOfTestGroup(24);
            Boot(screen.width, screen.height, theme);
            global->AddToRuns(1234567);  // the widest count a long-time player has
            OpenFromMainMenu();
            EXPECT_EQ(LayoutProblems(runtime->world(), screen), std::vector<std::string>{});
            // Each shared window over the rows.
            Row(COPPER)->TryToUnlockThisTheme();
            Step(20);
            EXPECT_EQ(LayoutProblems(runtime->world(), screen), std::vector<std::string>{})
                << "confirmation";
            Window()->CloseSpendCoinsWindow();
            Window()->notEnoughCoins->SetActive(true);
            Step(20);
            EXPECT_EQ(LayoutProblems(runtime->world(), screen), std::vector<std::string>{})
                << "not enough coins";
        }
    }
}

TEST_F(ThemeManagerWindow, APlayerUnlocksAThemeChoosesAnotherAndTheSaveKeepsBoth) {
    // A player with 500 coins who has paid 100 towards Copper, coming back to the game.
    global->AddToRuns(500);
    global->GetPersistentState().SetCoinsPaidTowardsTheme(COPPER, 100);
    Restart();

    OpenFromMainMenu();
    EXPECT_EQ(analytics.accessed, 1);
    auto* menu = FindComponent<menus::MainMenu>();
    EXPECT_EQ(Window()->numCoins->text(), "x 500");
    EXPECT_EQ(Row(COPPER)->coinsPriceText->text(), "400");

    // Second thoughts first: cancelling spends nothing.
    TapInRow(COPPER, "Unlock/UnlockButton");
    ASSERT_TRUE(Window()->spendCoins->activeSelf());
    TapInWindow("SpendCoins/Window/Cancel");
    EXPECT_FALSE(Window()->spendCoins->activeSelf());
    EXPECT_EQ(global->GetRuns(), 500u);
    TapInRow(COPPER, "Unlock/UnlockButton");
    TapInWindow("SpendCoins/Window/Confirm");
    EXPECT_EQ(global->GetRuns(), 100u);
    EXPECT_EQ(global->GetCurrentTheme()->themeNumber, COPPER);
    EXPECT_EQ(Window()->numCoins->text(), "x 100");
    EXPECT_EQ(analytics.unlocked, std::vector<std::uint32_t>{COPPER});

    // Then Midnight after all, and close: the menu beneath counts the coins left.
    TapInRow(1, "Switch");
    EXPECT_EQ(global->GetCurrentTheme()->themeNumber, 1u);
    EXPECT_EQ(menu->numCoins->text(), "x 500");
    TapInWindow(CLOSE);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(menu->numCoins->text(), "x 100");

    // The next scene change writes the save; the next start reads it back.
    Open(app::scenes::SETTINGS_MENU);
    Restart();
    const save::PersistentStateSaverV1& store = global->GetPersistentState();
    EXPECT_EQ(store.GetCurrentTheme(), 1u);
    EXPECT_TRUE(store.IsThemeUnlocked(COPPER));
    EXPECT_EQ(store.GetNumCoins(), 100u);
    EXPECT_EQ(global->GetCurrentTheme()->themeNumber, 1u);
    OpenFromMainMenu();
    EXPECT_EQ(Row(COPPER)->unlockButtons->activeSelf(), false);
    EXPECT_EQ(analytics.accessed, 2);
}

}  // namespace
}  // namespace menus::test
