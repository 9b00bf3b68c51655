/*
 * Boots the game through the fixture, writes progress into the save store, opens a menu scene and
 * checks its labels, marks and medals, then taps buttons and checks which scene or window follows.
 * Progress goes in before Open, because the menu's texts are read right after it with no further
 * refresh. Some tests boot again for another save or other settings. That replaces the runtime, so
 * menu, store and theme pointers taken earlier must be fetched anew. A tap that loads a scene
 * likewise ends the menu it was made on, which is why loops reopen the menu in each round.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menus/main_menu.h"
#include "menus/menu_blocker.h"
#include "presentation/medal_display.h"
#include "tests/menus/menu_fixture.h"

namespace menus::test {
namespace {

using MainMenuScreen = MenuFixture;

// Marks just the levels given and leaves gaps alone, so {1, 2, 4} leaves level 3 open. It adds to
// what the store already holds and resets nothing.
void CompleteLevels(save::PersistentStateSaverV1& store, const std::set<int>& levels) {
    for (int level : levels) store.SetLevelComplete(level);
}

// Both ends count: Range(31, 45) holds 15 levels. A start above the end gives an empty set.
std::set<int> Range(int from, int to) {
    std::set<int> out;
    for (int i = from; i <= to; ++i) out.insert(i);
    return out;
}

// The caption counts within a group while nextLevel counts across the whole game: level 31 is "Two
// Cups: 1" and level 61 is "Jewel Collect: 1", because each group has 30 levels.
struct UpNextCase {
    const char* what;
    std::set<int> completed;
    const char* upNext;
    int nextLevel;
};

// The level offered is the lowest one not completed, so a later completed level does not move it:
// with 1, 2 and 4 done it is 3. With nothing left it stays at the last level, 90.
TEST_F(MainMenuScreen, UpNextNamesTheLevelAfterTheUnbrokenRunFromLevelOne) {
    const UpNextCase cases[] = {
        {"nothing completed", {}, "One Cup: 1", 1},
        {"1, 2 and 4: the run stops at 3", {1, 2, 4}, "One Cup: 3", 3},
        {"the one-cup group", Range(1, 30), "Two Cups: 1", 31},
        {"all but the last two-cup level", Range(1, 59), "Two Cups: 30", 60},
        {"both cup groups", Range(1, 60), "Jewel Collect: 1", 61},
        {"all but the last level", Range(1, 89), "Jewel Collect: 30", 90},
        {"everything", Range(1, 90), "Jewel Collect: 30", 90},
    };
    for (const UpNextCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Boot does not empty the data folder, so completions saved by one row can still be there
        // in the next. Each row's set contains the one before it, which keeps the expected result
        // right. A new row has to keep that growing order or start from a fresh save.
        Boot(720, 1280);
        CompleteLevels(global->GetPersistentState(), c.completed);
        Open(app::scenes::MAIN_MENU);
        auto* menu = FindComponent<MainMenu>();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->upNext->text(), c.upNext);
        EXPECT_EQ(menu->nextLevel, c.nextLevel);
        // Play leads there.
        TapObject("Play");
        // The tap is compared with the catalogue's scene name for nextLevel, so label, number and
        // button must agree on one level.
        EXPECT_EQ(ActiveScene(), *global->GetLevelNameFromLevelNum(c.nextLevel));
    }
}

TEST_F(MainMenuScreen, TotalsAreCountedWithThousandsSeparators) {
    // AddToRuns adds to the balance, so the exact text "x 12,345" holds only when the save starts
    // at zero runs.
    global->AddToRuns(12345);
    auto& store = global->GetPersistentState();
    store.SetLevelComplete(1);
    store.SetStarCollected(1, 1);
    store.SetStarCollected(1, 2);
    for (int i = 0; i < 3; ++i) store.IncrementMinigameTokens();
    Open(app::scenes::MAIN_MENU);
    auto* menu = FindComponent<MainMenu>();
    EXPECT_EQ(menu->numCoins->text(), "x 12,345");
    EXPECT_EQ(menu->numStars->text(), "x 2");
    EXPECT_EQ(menu->numTokens->text(), "x 3");
    // This flag tells the main menu from the group menus, which leave it false after they open.
    EXPECT_TRUE(global->WasLastMenuMainMenu());
    EXPECT_EQ(music->currentSong(), audio::MusicManager::SONG_MENU);
}

TEST_F(MainMenuScreen, LevelButtonsShowTheirStarsAndEveryOneLoadsItsLevel) {
    auto& store = global->GetPersistentState();
    CompleteLevels(store, {1, 2, 4});
    store.SetStarCollected(4, 1);
    store.SetStarCollected(4, 3);
    Open(app::scenes::MAIN_MENU);
    // Collects the button's children that share one name, in child order, so index 0 to 2 stands
    // for star 1 to 3. An index past the end reads as not enabled, and so does a part the button
    // lacks. The button is looked up on each call, which keeps the lambda valid after the scene is
    // opened again.
    auto enabled = [this](const std::string& level, const char* part, std::size_t index) {
        engine::Object* button = Find(level);
        std::vector<engine::ui::Image*> images;
        for (engine::Object* child : button->children()) {
            if (child->name() == part) images.push_back(child->GetComponent<engine::ui::Image>());
        }
        return index < images.size() && images[index]->enabled();
    };
    // Level 4 is complete with stars 1 and 3.
    EXPECT_TRUE(enabled("Level 4", "Done", 0));
    // The empty outlines stay on beneath the filled stars: level 4 shows three outlines, with
    // filled stars at index 0 and 2.
    for (std::size_t k = 0; k < 3; ++k) EXPECT_TRUE(enabled("Level 4", "EmptyStar", k)) << k;
    EXPECT_TRUE(enabled("Level 4", "Star", 0));
    EXPECT_FALSE(enabled("Level 4", "Star", 1));
    EXPECT_TRUE(enabled("Level 4", "Star", 2));
    // Level 3 and 5 are not: no stars at all, no mark, and never a lock.
    for (const char* level : {"Level 3", "Level 5"}) {
        EXPECT_FALSE(enabled(level, "Done", 0)) << level;
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_FALSE(enabled(level, "EmptyStar", k)) << level;
            EXPECT_FALSE(enabled(level, "Star", k)) << level;
        }
    }
    // Every button of the list is open to play: a tap loads its own level.
    for (int level = 1; level <= 30; ++level) {
        SCOPED_TRACE(level);
        // The tap of the round before left for a level scene, so the menu has to be loaded again
        // before the next button can be found.
        Open(app::scenes::MAIN_MENU);
        EXPECT_FALSE(enabled("Level " + std::to_string(level), "Lock", 0));
        // Earlier clicks still count as sounding, so they are cleared to make the count of one
        // belong to this tap.
        ResetClicks();
        TapObject("Level " + std::to_string(level));
        EXPECT_EQ(ActiveScene(), *global->GetLevelNameFromLevelNum(level));
        EXPECT_EQ(Clicks(), 1);
    }
}

// Button names carry the game-wide level number while scene names count within the group: 31 - 30
// gives TwoCup.001, and 90 - 60 gives JewelCollect.030.
TEST_F(MainMenuScreen, GroupMenusLoadTheirOwnLevelsAndAreNotTheMainMenu) {
    Open(app::scenes::TWO_CUP_MENU);
    EXPECT_FALSE(global->WasLastMenuMainMenu());
    TapObject("Level 31");
    EXPECT_EQ(ActiveScene(), "TwoCup.001");
    Open(app::scenes::JEWEL_COLLECT_MENU);
    TapObject("Level 90");
    EXPECT_EQ(ActiveScene(), "JewelCollect.030");
}

TEST_F(MainMenuScreen, TabsAndBottomButtonsLeadWhereTheySay) {
    struct Case {
        const char* from;
        const char* button;
        const char* to;
    };
    // The rows cover moves between groups in both directions and the buttons that leave the level
    // menus. Each row opens its own starting scene, so their order does not matter.
    const Case cases[] = {
        {app::scenes::MAIN_MENU, "TwoCupsTab", app::scenes::TWO_CUP_MENU},
        {app::scenes::MAIN_MENU, "JewelCollectTab", app::scenes::JEWEL_COLLECT_MENU},
        {app::scenes::MAIN_MENU, "Minigames", app::scenes::MINIGAME_MENU},
        {app::scenes::MAIN_MENU, "Settings", app::scenes::SETTINGS_MENU},
        {app::scenes::TWO_CUP_MENU, "OneCupTab", app::scenes::MAIN_MENU},
        {app::scenes::TWO_CUP_MENU, "JewelCollectTab", app::scenes::JEWEL_COLLECT_MENU},
        {app::scenes::JEWEL_COLLECT_MENU, "TwoCupsTab", app::scenes::TWO_CUP_MENU},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " / " + c.button);
        Open(c.from);
        TapObject(c.button);
        EXPECT_EQ(ActiveScene(), c.to);
    }
    // The tab of the group on screen does nothing.
    Open(app::scenes::MAIN_MENU);
    // The taps in the loop above left clicks behind. Without this reset the count of zero below
    // would fail even though the current tab stays silent.
    ResetClicks();
    TapObject("OneCupTab");
    EXPECT_EQ(ActiveScene(), app::scenes::MAIN_MENU);
    EXPECT_EQ(Clicks(), 0);
}

TEST_F(MainMenuScreen, ThemeButtonsOpenTheWindowOverTheMenuWhichCountsItsCoinsAfter) {
    const std::pair<const char*, const char*> cases[] = {
        {app::scenes::MAIN_MENU, "Themes"},            // the bottom bar's button
        {app::scenes::JEWEL_COLLECT_MENU, "Theme"},    // the navigation bar's
    };
    for (const auto& [scene, button] : cases) {
        SCOPED_TRACE(scene);
        Open(scene);
        ResetClicks();
        TapObject(button);
        // The window is an object added over the running menu, not a scene of its own, so the
        // active scene stays the same while the manager is displayed.
        EXPECT_EQ(ActiveScene(), scene);
        EXPECT_EQ(Clicks(), 1);
        EXPECT_TRUE(global->IsThemeManagerDisplaying());
        engine::Object* window = Find("ThemeManager");
        ASSERT_NE(window, nullptr);
        // Coins spent (or won) while it is open show on the menu once it closes.
        global->AddToRuns(75);
        Step(20);
        // The path starts at the window, so a button called Close elsewhere in the scene cannot be
        // picked by mistake.
        engine::Object* close = window->Find("Window/NavBarContainer/NavBar/Close");
        ASSERT_NE(close, nullptr);
        Tap(CentreOf(*close));
        EXPECT_FALSE(global->IsThemeManagerDisplaying());
        // Compared with the current balance and not a fixed number, because the balance grows by
        // 75 in each round: the label must show the total after the change made while the window
        // was open.
        EXPECT_EQ(FindComponent<MainMenu>()->numCoins->text(),
                  MainMenu::CountText(global->GetRuns()));
    }
}

TEST_F(MainMenuScreen, DailyPuzzlesOpenWithARefreshAndNoPuzzleChosen) {
    // A chosen puzzle is set first, so the 0xFFFF found afterwards shows that the button cleared
    // it.
    global->SetDailyPuzzleIndex(12);
    Open(app::scenes::MAIN_MENU);
    TapObject("DailyPuzzles");
    EXPECT_EQ(ActiveScene(), app::scenes::DAILY_PUZZLE_MENU);
    EXPECT_EQ(global->GetDailyPuzzleIndex(), 0xFFFF);
    // Reading the flag also clears it: the first call returns true and the second false. Another
    // read before these two would break the test.
    EXPECT_TRUE(global->ShouldRefreshDailyPuzzlesOnMenuLoad());
    EXPECT_FALSE(global->ShouldRefreshDailyPuzzlesOnMenuLoad());
}

TEST_F(MainMenuScreen, SupportNoticeGivesTheAddressAndClosesWithOk) {
    Open(app::scenes::MAIN_MENU);
    auto* blocker = FindComponent<MenuBlocker>();
    ASSERT_NE(blocker, nullptr);
    // The notice exists from the start but is hidden, so the same pointer serves to watch it open
    // and close.
    EXPECT_FALSE(blocker->IsShown());
    TapObject("Support");
    ASSERT_TRUE(blocker->IsShown());
    EXPECT_EQ(blocker->modalText->text(),
              "For technical assistance, please contact:\n\nhelp@gizmodrome.test");
    // The notice covers the menu: a tap on a level button beneath it loads nothing.
    Tap(CentreOf(*Find("Level 8")));
    EXPECT_EQ(ActiveScene(), app::scenes::MAIN_MENU);
    TapObject("OK");
    EXPECT_FALSE(blocker->IsShown());

    // Without an address to give, the menu offers no support button.
    app::Settings none = DefaultSettings();
    // Settings reach the game only through Boot, so a changed address needs a new start. The
    // blocker pointer above belongs to the old runtime and must not be used after it.
    none.supportEmail.clear();
    Boot(720, 1280, 0, none);
    Open(app::scenes::MAIN_MENU);
    EXPECT_EQ(Find("Support"), nullptr);
    // Finding another button shows that the menu itself was built and that just the support button
    // is left out.
    EXPECT_NE(Find("Themes"), nullptr);
}

TEST_F(MainMenuScreen, UnreadableSaveShowsOnlyTheNoticeInSilence) {
    // The bytes reach the data folder at the next Boot, so the game started by SetUp is not
    // affected by them.
    UseUnreadableSaveFile();
    Boot(720, 1280);
    ASSERT_FALSE(global->GetPersistentState().CanWriteToState());
    // Set to a known value first: if the menu had gone through its usual setup, the check below
    // would find it true.
    global->SetLastMenuWasMainMenu(false);
    Open(app::scenes::MAIN_MENU);
    auto* menu = FindComponent<MainMenu>();
    ASSERT_NE(menu->corruptFileNotice, nullptr);
    EXPECT_TRUE(menu->corruptFileNotice->activeInHierarchy());
    EXPECT_EQ(music->currentSong(), audio::MusicManager::SONG_NONE);
    EXPECT_FALSE(music->audioSource.isPlaying());
    // Nothing else was set up.
    EXPECT_FALSE(global->WasLastMenuMainMenu());
    EXPECT_EQ(menu->upNext->text(), "One Cup: 1");  // the layout's placeholder, never written
    EXPECT_EQ(menu->numCoins->text(), "x 0");
    // And nothing beneath the notice answers.
    Tap(CentreOf(*Find("Level 1")));
    EXPECT_EQ(ActiveScene(), app::scenes::MAIN_MENU);

    // A group menu is not the main menu: it is set up as usual.
    Open(app::scenes::TWO_CUP_MENU);
    EXPECT_EQ(music->currentSong(), audio::MusicManager::SONG_MENU);
}

TEST_F(MainMenuScreen, MedalsShowOnlyWhereTheMedalRuleAppliesAndOnlyOnTheMainMenu) {
    // The two groups differ only in whether medals are shown. Boot writes the chosen save file
    // again in each round, so the first round's progress does not carry over into the second.
    for (std::uint32_t group : {25u, 24u}) {
        SCOPED_TRACE(group);
        UseSaveFileOfTestGroup(group);
        Boot(720, 1280);
        ASSERT_EQ(global->ShowMedals(), group == 25u);
        // 30 of 30 levels earn silver here, and 15 of 30 in the next group earn bronze. The jewel
        // levels stay untouched and so have no medal.
        CompleteLevels(global->GetPersistentState(), Range(1, 30));  // every one-cup level: silver
        CompleteLevels(global->GetPersistentState(),
                       Range(31, 45));  // half the two-cup ones: bronze
        Open(app::scenes::MAIN_MENU);
        auto* menu = FindComponent<MainMenu>();
        // Joins the names of the medals switched on, so comparing with one name also proves that
        // no second medal shows. An empty string means none does.
        auto shown = [](presentation::MedalDisplay* display) {
            std::string out;
            for (auto* ref : {&display->bronze, &display->silver, &display->gold}) {
                out += ref->get()->activeSelf() ? ref->get()->name() : "";
            }
            return out;
        };
        const bool medals = group == 25u;
        EXPECT_EQ(shown(menu->oneCupMedal), medals ? "UI.Icon.Medal.Silver" : "");
        EXPECT_EQ(shown(menu->twoCupsMedal), medals ? "UI.Icon.Medal.Bronze" : "");
        EXPECT_EQ(shown(menu->jewelCollectMedal), "");
        EXPECT_EQ(shown(menu->allMinigamesMedal), "");
        // The group menus show none.
        Open(app::scenes::TWO_CUP_MENU);
        for (auto* display : runtime->world().FindObjectsOfType<presentation::MedalDisplay>(true)) {
            EXPECT_EQ(shown(display), "");
        }
    }
}

TEST_F(MainMenuScreen, ThemeSwitchRestylesTheOpenMenuAtTheEndOfTheFrame) {
    Open(app::scenes::MAIN_MENU);
    // Looks the caption up on each call, whereas upNext is kept across the switch. That works
    // because a theme change restyles the existing labels and does not reload the scene.
    auto caption = [this] { return Find("Play")->Find("Text")->GetComponent<engine::ui::Label>(); };
    auto* upNext = FindComponent<MainMenu>()->upNext;
    const themes::Theme* workshop = global->GetCurrentTheme();
    EXPECT_EQ(caption()->color(), workshop->GetColor(4));  // the theme's light text
    EXPECT_EQ(upNext->fontFamily(), workshop->GetTextMaterial(0).font);
    ASSERT_TRUE(global->SetTheme(1));
    // SetTheme does not restyle at once: the new colours and fonts are on the labels after this
    // frame has run.
    Step();
    const themes::Theme* midnight = global->GetCurrentTheme();
    // If both themes had the same colour here, the check after it would pass without any
    // restyling.
    ASSERT_NE(workshop->GetColor(4), midnight->GetColor(4));
    EXPECT_EQ(caption()->color(), midnight->GetColor(4));
    // The button caption takes text material 1 while the up-next label takes material 0 and its
    // gradient, so both styles are followed through the switch.
    EXPECT_EQ(caption()->fontFamily(), midnight->GetTextMaterial(1).font);
    EXPECT_EQ(upNext->fontFamily(), midnight->GetTextMaterial(0).font);
    ASSERT_TRUE(upNext->colorGradient().has_value());
    EXPECT_EQ(upNext->colorGradient()->top, midnight->GetTextColorGradient(0)->top);
}

}  // namespace
}  // namespace menus::test
