// "Menu.DailyPuzzle" the way a player meets it: Daily on the main menu refreshes (offline,
// from the generator, on a pinned day), the calendar is built after the refresh and opens on
// the newest month, the result and the refresh button follow the cool-down on the engine's
// clock, day cells exist only near the view, marks follow the progress store, and a playable
// day opens its puzzle scene.
#include <gtest/gtest.h>

#include <thread>

#include "daily/calendar/calendar_day.h"
#include "daily/calendar/calendar_month.h"
#include "daily/calendar/daily_puzzle_menu.h"
#include "daily/hookup/daily_puzzle_hookup.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "menus/daily_calendar/daily_puzzle_scene.h"
#include "tests/menus/menu_fixture.h"

namespace menus::test {
namespace {

using namespace std::chrono;
using daily::CalendarDay;
using daily::CalendarMonth;
using daily::DailyPuzzleMenu;

class DailyCalendar : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        runtime->scenes().Register(app::scenes::DAILY_PUZZLE_MENU, BuildDailyPuzzleScene);
        for (const char* scene :
             {app::scenes::PEG_JUMP_DAILY_PUZZLE, app::scenes::STACKER_DAILY_PUZZLE})
            runtime->scenes().Register(scene,
                                       [](engine::World& w) { app::AddApplicationObject(w); });
        hookup = global->object().AddComponent<daily::DailyPuzzleHookup>();
        hookup->Establish(global->GetDailyPuzzlePersistentState(), "", [this] { return now; });
    }

    // Daily on the main menu, then frames until the refresh is over and the calendar built.
    DailyPuzzleMenu* OpenFromMainMenu() {
        Open(app::scenes::MAIN_MENU);
        TapObject("DailyPuzzles");
        EXPECT_EQ(ActiveScene(), app::scenes::DAILY_PUZZLE_MENU);
        auto* menu = FindComponent<DailyPuzzleMenu>();
        EXPECT_NE(menu, nullptr);
        if (!menu) return nullptr;
        auto until = steady_clock::now() + seconds(30);
        while (hookup->dailyPuzzleInterface()->IsRefreshInProgress() &&
               steady_clock::now() < until) {
            runtime->Step(0.0);
            std::this_thread::sleep_for(microseconds(200));
        }
        runtime->Step(0.0);
        runtime->Step(0.0);
        return menu;
    }
    std::vector<CalendarDay*> Days() const {
        return runtime->world().FindObjectsOfType<CalendarDay>(true);
    }
    CalendarDay* DayOf(std::uint16_t index) const {
        for (CalendarDay* day : Days())
            if (day->dailyPuzzleIndex() == index) return day;
        return nullptr;
    }
    daily::DailyPuzzlePersistentStateSaverV1& Catalogue() {
        return global->GetDailyPuzzlePersistentState();
    }

    system_clock::time_point now = sys_days(year(2023) / 3 / 15) + hours(12);
    daily::DailyPuzzleHookup* hookup = nullptr;
};

TEST_F(DailyCalendar, DailyRefreshesThenShowsTheMonthsUpToTodayWithTheResult) {
    DailyPuzzleMenu* menu = OpenFromMainMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->created());
    const int days = Catalogue().GetDailyPuzzleCount();
    EXPECT_GE(days, 73);  // 1 January .. 14, 15 or 16 March, by the machine's time zone
    EXPECT_LE(days, 75);
    ASSERT_EQ(menu->months().size(), 3u);
    EXPECT_EQ(menu->months()[2]->title->text(), "March 2023");
    EXPECT_FALSE(menu->months()[0]->divider->activeSelf());
    EXPECT_TRUE(menu->months()[1]->divider->activeSelf());
    EXPECT_FALSE(menu->loadingIcon->activeSelf());
    EXPECT_TRUE(menu->successIcon->activeSelf());
    EXPECT_FALSE(menu->errorIcon->activeSelf());
    EXPECT_EQ(menu->resultText->text(), "Daily puzzles\nare up to date!");
    EXPECT_FALSE(menu->refreshButton->activeSelf());
    EXPECT_EQ(menu->phase(), DailyPuzzleMenu::PHASE_IN_COOLDOWN);

    // Every day of the three months has its cell; today's is the last playable one.
    EXPECT_EQ(Days().size(), menu->months()[0]->calendarDays().size() +
                                 menu->months()[1]->calendarDays().size() +
                                 menu->months()[2]->calendarDays().size());
    const auto last = static_cast<std::uint16_t>(days - 1);
    ASSERT_NE(DayOf(last), nullptr);
    EXPECT_TRUE(DayOf(last)->button->interactable());
    ASSERT_NE(DayOf(last + 1), nullptr);
    EXPECT_FALSE(DayOf(last + 1)->button->interactable());  // a future day, dimmed
    EXPECT_LT(DayOf(last + 1)->text->color().a, 0.5f);

    // The cool-down runs out on the engine's clock: the result goes, refresh comes.
    for (int i = 0; i < 320; ++i) runtime->Step(1.0 / 30);
    EXPECT_EQ(menu->phase(), DailyPuzzleMenu::PHASE_ALLOW_REFRESH);
    EXPECT_FALSE(menu->resultText->object().activeSelf());
    EXPECT_FALSE(menu->successIcon->activeSelf());
    EXPECT_TRUE(menu->refreshButton->activeSelf());
}

TEST_F(DailyCalendar, MarksFollowTheStoreAndAPlayableDayOpensItsPuzzle) {
    save::PersistentStateSaverV1& store = global->GetPersistentState();
    store.SetDailyPuzzleCompleted(3);
    store.SetDailyPuzzleAttempted(4);
    DailyPuzzleMenu* menu = OpenFromMainMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(DayOf(3), nullptr);
    EXPECT_TRUE(DayOf(3)->iconComplete->activeSelf());
    EXPECT_FALSE(DayOf(3)->iconIncomplete->activeSelf());
    EXPECT_TRUE(DayOf(4)->iconIncomplete->activeSelf());
    EXPECT_FALSE(DayOf(5)->iconComplete->activeSelf() || DayOf(5)->iconIncomplete->activeSelf());

    // A future day answers nothing; a playable one opens its scene with its index chosen.
    const auto future = static_cast<std::uint16_t>(Catalogue().GetDailyPuzzleCount());
    DayOf(future)->DayButtonClicked();
    Step(2);
    EXPECT_EQ(ActiveScene(), app::scenes::DAILY_PUZZLE_MENU);
    // Today, in the month the calendar opened on, under the player's finger.
    const auto today = static_cast<std::uint16_t>(future - 1);
    const std::string expected = Catalogue().HopV1_IsValid(today)
                                     ? app::scenes::PEG_JUMP_DAILY_PUZZLE
                                     : app::scenes::STACKER_DAILY_PUZZLE;
    Tap(CentreOf(DayOf(today)->button->object()));
    EXPECT_EQ(ActiveScene(), expected);
    EXPECT_EQ(global->GetDailyPuzzleIndex(), today);
}

TEST_F(DailyCalendar, DayCellsExistOnlyForMonthsNearTheView) {
    now = sys_days(year(2026) / 12 / 25) + hours(12);  // some 1,455 days: 48 months
    DailyPuzzleMenu* menu = OpenFromMainMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->months().size(), 48u);
    EXPECT_EQ(menu->months().back()->title->text(), "December 2026");
    auto withCells = [&] {
        int n = 0;
        for (CalendarMonth* month : menu->months()) n += !month->calendarDays().empty();
        return n;
    };
    EXPECT_GE(withCells(), 2);
    EXPECT_LE(withCells(), 6);
    EXPECT_FALSE(menu->months().back()->calendarDays().empty());
    EXPECT_TRUE(menu->months().front()->calendarDays().empty());
    // Far away a month is a block of its height with its header switched off.
    EXPECT_FALSE(menu->months().front()->header->activeSelf());
    EXPECT_TRUE(menu->months().back()->header->activeSelf());
    EXPECT_EQ(menu->months().front()->title->text(), "January 2023");

    // Scrolled to the top, the first months get their cells and the last ones lose theirs.
    menu->scrollView->SetContentOffset({menu->calendarContainer->anchoredPosition().x, 0});
    Step(2);
    EXPECT_FALSE(menu->months().front()->calendarDays().empty());
    EXPECT_TRUE(menu->months().back()->calendarDays().empty());
    EXPECT_TRUE(menu->months().front()->header->activeSelf());
    EXPECT_FALSE(menu->months().back()->header->activeSelf());
    EXPECT_LE(withCells(), 6);
}

TEST_F(DailyCalendar, ACatalogueAnsweredButEmptyShowsComingSoon) {
    Catalogue().ResetState(5, 20230101, 0, {});
    Open(app::scenes::DAILY_PUZZLE_MENU);  // no refresh: not from the main menu
    auto* menu = FindComponent<DailyPuzzleMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->created());
    EXPECT_TRUE(menu->months().empty());
    EXPECT_TRUE(menu->comingSoonText->activeSelf());
    EXPECT_TRUE(menu->refreshButton->activeSelf());
}

}  // namespace
}  // namespace menus::test
