/*
 * Checks how menus handle the back button, make room for a display cut-out and dress their level
 * buttons. Most tests open a scene through the fixture and read the components' fields, while the
 * stats rule is tested as plain arithmetic without a game. Screen changes and progress are set
 * before Open, so that the layout and the decorators pick them up as the scene starts.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "menus/level_button_decorator.h"
#include "menus/main_menu.h"
#include "menus/menu_navigation.h"
#include "menus/powerup_menu.h"
#include "menus/stats_container.h"
#include "tests/menus/menu_fixture.h"

namespace menus::test {
namespace {

using MenuNavigationScreen = MenuFixture;

TEST_F(MenuNavigationScreen, BackOnTheMainMenuDoesNothingAndMakesNoSound) {
    Open(app::scenes::MAIN_MENU);
    ResetClicks();
    // The scene name alone cannot tell a menu that stayed from one loaded again, so the number of
    // loads is compared too.
    const long loads = runtime->scenes().loadCount();
    PressBack();
    EXPECT_EQ(ActiveScene(), app::scenes::MAIN_MENU);
    EXPECT_EQ(runtime->scenes().loadCount(), loads);  // not even the main menu again
    EXPECT_EQ(Clicks(), 0);
}

TEST_F(MenuNavigationScreen, BackOnEveryOtherMenuReturnsToTheMainMenuWithAClick) {
    for (const char* menu :
         {app::scenes::TWO_CUP_MENU, app::scenes::JEWEL_COLLECT_MENU, app::scenes::SETTINGS_MENU}) {
        SCOPED_TRACE(menu);
        Open(menu);
        ResetClicks();
        PressBack();
        EXPECT_EQ(ActiveScene(), app::scenes::MAIN_MENU);
        EXPECT_EQ(Clicks(), 1);
        // The bar's back button does the same.
        Open(menu);
        TapObject("Back");
        EXPECT_EQ(ActiveScene(), app::scenes::MAIN_MENU);
    }
}

TEST_F(MenuNavigationScreen, BackIsIgnoredWhileTheApplicationClosesItsGate) {
    Open(app::scenes::TWO_CUP_MENU);
    // The gate is closed for the first press and opened for the second. The second shows that the
    // same key works on this menu, so the first was really ignored.
    global->EnableRespondingToAndroidBackButton(false);
    PressBack();
    EXPECT_EQ(ActiveScene(), app::scenes::TWO_CUP_MENU);
    global->EnableRespondingToAndroidBackButton(true);
    PressBack();
    EXPECT_EQ(ActiveScene(), app::scenes::MAIN_MENU);
}

// A display cut-out of 90 screen pixels at the top of a 720 x 1280 screen (scale 0.5): the
// top spacer is 180 canvas units, and the bar and the content move down by as much.
TEST_F(MenuNavigationScreen, TopSpacerBarAndContentMakeRoomForACutOut) {
    // Set after Boot, which resets the screen, and before Open, which lays the menu out. The
    // usable height is 1190 of 1280 pixels, and 90 / 0.5 gives the 180 units below.
    engine::platform::CurrentScreen().safeArea = {0, 0, 720, 1280 - 90};
    Open(app::scenes::TWO_CUP_MENU);
    auto* nav = FindComponent<MenuNavigation>();
    ASSERT_NE(nav, nullptr);
    EXPECT_FLOAT_EQ(nav->topSpacer->rect().height, 180.0f);
    EXPECT_FLOAT_EQ(nav->navBarContainer->anchoredPosition().y, -180.0f);
    const float barHeight = nav->navBar->rect().height;
    // The content starts below both parts, so its offset is the bar's height plus the spacer.
    // Offsets downward are negative in the layout, hence the minus signs.
    EXPECT_FLOAT_EQ(nav->ContentOffset(), barHeight + 180.0f);
    EXPECT_FLOAT_EQ(nav->contentSpacer->offsetMax().y, -(barHeight + 180.0f));
    // The bar's bottom edge and the content's top edge meet on screen.
    EXPECT_NEAR(nav->navBar->ScreenRect().y, nav->contentSpacer->ScreenRect().yMax(), 0.01f);

    // Without the bar, the content starts right under the spacer and the bar is hidden.
    nav->showNavBar = false;
    // Changing the flag moves nothing by itself; LayOut has to run again to apply it.
    nav->LayOut();
    EXPECT_FALSE(nav->navBarContainer->object().activeSelf());
    EXPECT_FLOAT_EQ(nav->ContentOffset(), 180.0f);
    EXPECT_FLOAT_EQ(nav->contentSpacer->offsetMax().y, -180.0f);
    EXPECT_EQ(nav->mainCanvas->worldCamera(), engine::render::Camera::Main(runtime->world()));
}

// Screen height is in pixels and scale in pixels per canvas unit; the other values are canvas
// units. contentTop is negative because it measures downward from the top.
struct ShortfallCase {
    float screenHeight, scale, bottom, top, contentTop, minimum, rise;
};

// Available height is screenHeight / scale - bottom + top + contentTop, and the rise is what the
// minimum lacks, never below zero. With a cut-out, 2560 - 1710 - 430 leaves 420, so a minimum of
// 600 needs 180. With the top already raised by 180 the same row needs nothing. A scale of zero
// gives no rise, as there is no height to divide yet.
TEST(StatsContainerRule, RaisesTheTopByTheShortfallOnly) {
    const ShortfallCase cases[] = {
        // 1280 px at 0.5: 2560 canvas units; 2560 - (1710 + 250) = 600 available.
        {1280, 0.5f, 1710, 0, -250, 600, 0},
        {1280, 0.5f, 1710, 0, -250, 599, 0},
        {1280, 0.5f, 1710, 0, -250, 700, 100},
        // A cut-out pushed the content down by 180: 180 short.
        {1280, 0.5f, 1710, 0, -430, 600, 180},
        // Already raised once: the top offset counts.
        {1280, 0.5f, 1710, 180, -430, 600, 0},
        {1920, 0.75f, 1710, 0, -250, 650, 50},
        {1280, 0.0f, 1710, 0, -250, 600, 0},  // no screen yet
    };
    for (const ShortfallCase& c : cases) {
        EXPECT_FLOAT_EQ(StatsContainer::Shortfall(c.screenHeight, c.scale, c.bottom, c.top,
                                                  c.contentTop, c.minimum),
                        c.rise)
            << c.screenHeight << " " << c.contentTop << " " << c.minimum;
    }
}

TEST_F(MenuNavigationScreen, StatsAreaKeepsItsHeightUnderACutOutOnce) {
    engine::platform::CurrentScreen().safeArea = {0, 0, 720, 1280 - 90};
    Open(app::scenes::MAIN_MENU);
    auto* keeper = FindComponent<StatsContainer>();
    ASSERT_NE(keeper, nullptr);
    EXPECT_TRUE(keeper->adjusted);
    // The cut-out takes 180 units from the area, and the raised top gives them back, so the height
    // ends at the minimum.
    EXPECT_NEAR(keeper->statsContainer->rect().height, keeper->minimumHeightInCanvasPixels, 0.01f);
    // Kept to show that a second Adjust leaves the top where the first one put it and does not
    // raise it further.
    float top = keeper->statsContainer->offsetMax().y;
    keeper->Adjust();  // once only
    EXPECT_FLOAT_EQ(keeper->statsContainer->offsetMax().y, top);
}

TEST_F(MenuNavigationScreen, DecoratorShowsStarsOnlyForCompletedLevels) {
    auto& store = global->GetPersistentState();
    store.SetLevelComplete(40);
    store.SetStarCollected(40, 2);
    store.SetStarCollected(41, 1);  // a star of a level not complete shows nothing
    Open(app::scenes::TWO_CUP_MENU);
    // Keyed by level number, so two buttons for one level would fall together. 30 keys from 31 to
    // 60 mean that each two-cup level has its button.
    std::map<int, LevelButtonDecorator*> byLevel;
    for (auto* d : runtime->world().FindObjectsOfType<LevelButtonDecorator>(true))
        byLevel[d->persistentStateLevelNum] = d;
    ASSERT_EQ(byLevel.size(), 30u);
    EXPECT_EQ(byLevel.begin()->first, 31);
    EXPECT_EQ(byLevel.rbegin()->first, 60);
    LevelButtonDecorator* done = byLevel[40];
    EXPECT_TRUE(done->doneMark->enabled());
    EXPECT_TRUE(done->emptyStar1->enabled() && done->emptyStar2->enabled() &&
                done->emptyStar3->enabled());
    // Star 2 was collected without star 1, so filled stars follow their own number and not a
    // running count.
    EXPECT_FALSE(done->filledStar1->enabled());
    EXPECT_TRUE(done->filledStar2->enabled());
    EXPECT_FALSE(done->filledStar3->enabled());
    EXPECT_FALSE(done->uiLock->enabled());
    LevelButtonDecorator* open = byLevel[41];
    EXPECT_FALSE(open->doneMark->enabled());
    EXPECT_FALSE(open->emptyStar1->enabled() || open->filledStar1->enabled());
    EXPECT_FALSE(open->uiLock->enabled());
}

TEST_F(MenuNavigationScreen, PowerupScreenPlaysTheMenuMusic) {
    Open(app::scenes::TWO_CUP_MENU);
    // The two-cup menu has already started this song. It is stopped first, so that the check below
    // can pass only if the powerup screen starts it.
    music->StopMusic();
    runtime->world().CreateObject("Powerups")->AddComponent<PowerupMenu>();
    // The new component gets a frame to start before the song is checked.
    Step();
    EXPECT_EQ(music->currentSong(), audio::MusicManager::SONG_MENU);
}

}  // namespace
}  // namespace menus::test
