// "Menu.DailyPuzzle" the way a player meets it: Daily on the main menu refreshes (offline,
// from the generator, on a pinned day), the calendar is built after the refresh and opens on
// the newest month, the result and the refresh button follow the cool-down on the engine's
// clock, day cells exist only near the view, marks follow the progress store, and a playable
// day opens its puzzle scene.
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "daily/calendar/calendar_day.h"
#include "daily/calendar/calendar_month.h"
#include "daily/calendar/daily_puzzle_menu.h"
#include "daily/hookup/daily_puzzle_hookup.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "menus/daily_calendar/daily_puzzle_scene.h"
#include "tests/daily/service_answer.h"
#include "tests/engine/platform/http/loopback_server.h"
#include "tests/menus/menu_fixture.h"
#include "themes/theme.h"

namespace menus::test {
namespace {

using namespace std::chrono;
using daily::CalendarDay;
using daily::CalendarMonth;
using daily::DailyPuzzleMenu;

class DailyCalendar : public MenuFixture {
protected:
    // Offline: the game's own generator answers every refresh.
    virtual std::string ServiceAddress() const { return ""; }
    void SetUp() override {
        MenuFixture::SetUp();
        runtime->scenes().Register(app::scenes::DAILY_PUZZLE_MENU, BuildDailyPuzzleScene);
        for (const char* scene :
             {app::scenes::PEG_JUMP_DAILY_PUZZLE, app::scenes::STACKER_DAILY_PUZZLE})
            runtime->scenes().Register(scene,
                                       [](engine::World& w) { app::AddApplicationObject(w); });
        hookup = global->object().AddComponent<daily::DailyPuzzleHookup>();
        hookup->Establish(global->GetDailyPuzzlePersistentState(), ServiceAddress(),
                          [this] { return now; });
    }

    // Daily on the main menu: the menu, its refresh asked for.
    DailyPuzzleMenu* TapDaily() {
        Open(app::scenes::MAIN_MENU);
        TapObject("DailyPuzzles");
        EXPECT_EQ(ActiveScene(), app::scenes::DAILY_PUZZLE_MENU);
        auto* menu = FindComponent<DailyPuzzleMenu>();
        EXPECT_NE(menu, nullptr);
        return menu;
    }
    // Frames (and waits for the service) until the refresh is over, then two more.
    void FinishRefresh() {
        auto until = steady_clock::now() + seconds(30);
        while (hookup->dailyPuzzleInterface()->IsRefreshInProgress() &&
               steady_clock::now() < until) {
            runtime->Step(0.0);
            std::this_thread::sleep_for(microseconds(200));
        }
        runtime->Step(0.0);
        runtime->Step(0.0);
    }
    // Daily on the main menu, then frames until the refresh is over and the calendar built.
    DailyPuzzleMenu* OpenFromMainMenu() {
        DailyPuzzleMenu* menu = TapDaily();
        if (menu) FinishRefresh();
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

// The menu against a real puzzle service on loopback that holds its answer until the test
// lets it go, so the waiting sign can be watched on the engine's clock.
struct ServiceOutcome {
    const char* name;
    int status;
    std::string body;
    bool failed;
    std::size_t months;  // calendar blocks built after the answer

    friend void PrintTo(const ServiceOutcome& outcome, std::ostream* out) { *out << outcome.name; }
};

class DailyCalendarWaiting : public DailyCalendar,
                             public ::testing::WithParamInterface<ServiceOutcome> {
protected:
    void SetUp() override {
        peer.server.Post(daily::DailyPuzzleInterface::API_PATH,
                         [this](const httplib::Request&, httplib::Response& res) {
                             peer.Hold();
                             res.status = GetParam().status;
                             res.set_content(GetParam().body, "application/octet-stream");
                         });
        ASSERT_TRUE(peer.Start());
        DailyCalendar::SetUp();
    }
    void TearDown() override {
        peer.Release();
        DailyCalendar::TearDown();
    }
    std::string ServiceAddress() const override { return peer.Url(); }

    // The ring's dots in clockwise order from the top.
    std::vector<engine::Object*> RingDots(DailyPuzzleMenu& menu) const {
        std::vector<engine::Object*> dots;
        if (engine::Object* ring = menu.loadingIcon->Find("Ring"))
            for (engine::Object* dot : ring->children()) dots.push_back(dot);
        return dots;
    }
    static int LargestDot(const std::vector<engine::Object*>& dots) {
        int best = 0;
        for (int i = 1; i < static_cast<int>(dots.size()); ++i)
            if (dots[i]->transform().localScale().x > dots[best]->transform().localScale().x)
                best = i;
        return best;
    }

    engine::test::LoopbackServer peer;
};

TEST_P(DailyCalendarWaiting, TheLoadingSignRunsWhileTheServiceIsAskedAndGivesWayToTheResult) {
    DailyPuzzleMenu* menu = TapDaily();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(hookup->dailyPuzzleInterface()->IsRefreshInProgress());
    ASSERT_TRUE(menu->loadingIcon->activeInHierarchy());
    std::vector<engine::Object*> dots = RingDots(*menu);
    ASSERT_EQ(dots.size(), 8u);
    engine::Object* ellipsisObject = menu->loadingIcon->Find("Caption/Ellipsis");
    ASSERT_NE(ellipsisObject, nullptr);
    auto* ellipsis = ellipsisObject->GetComponent<engine::ui::Label>();
    ASSERT_NE(ellipsis, nullptr);

    // Two seconds of waiting: the lit dot chases round clockwise, one dot at a time, and the
    // dim one of the three dots walks through every place.
    std::set<std::string> ellipsisTexts;
    std::vector<int> litDots{LargestDot(dots)};
    for (int frame = 0; frame < 60; ++frame) {
        runtime->Step(1.0 / 30);
        ellipsisTexts.insert(ellipsis->text());
        if (LargestDot(dots) != litDots.back()) litDots.push_back(LargestDot(dots));
        ASSERT_TRUE(hookup->dailyPuzzleInterface()->IsRefreshInProgress());
    }
    EXPECT_TRUE(menu->loadingIcon->activeSelf());
    EXPECT_FALSE(menu->created());
    EXPECT_FALSE(menu->successIcon->activeSelf() || menu->errorIcon->activeSelf());
    EXPECT_FALSE(menu->resultText->object().activeSelf());
    EXPECT_EQ(ellipsisTexts.size(), 3u);
    ASSERT_GE(litDots.size(), 9u);  // more than once round
    for (std::size_t i = 1; i < litDots.size(); ++i)
        EXPECT_EQ(litDots[i], (litDots[i - 1] + 1) % 8) << "step " << i;

    peer.Release();
    FinishRefresh();
    EXPECT_FALSE(menu->loadingIcon->activeSelf());
    EXPECT_TRUE(menu->created());
    EXPECT_EQ(menu->errorIcon->activeSelf(), GetParam().failed);
    EXPECT_EQ(menu->successIcon->activeSelf(), !GetParam().failed);
    EXPECT_TRUE(menu->resultText->object().activeSelf());
    EXPECT_EQ(menu->months().size(), GetParam().months);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, DailyCalendarWaiting,
    ::testing::Values(ServiceOutcome{"NewPuzzles", 200, daily::test::ServiceAnswer(3, 0, 2, 1),
                                     false, 1},
                      ServiceOutcome{"ServerError", 500, "", true, 0}),
    [](const ::testing::TestParamInfo<ServiceOutcome>& info) { return info.param.name; });

// Today's puzzle has a flashing ring until it is solved; its colours come from the theme's palette.
TEST_F(DailyCalendar, TodaysPuzzleIsRingedUntilItIsSolved) {
    DailyPuzzleMenu* menu = OpenFromMainMenu();
    ASSERT_NE(menu, nullptr);
    const auto today = static_cast<std::uint16_t>(Catalogue().GetDailyPuzzleCount() - 1);
    for (CalendarDay* day : Days()) {
        ASSERT_NE(day->iconToday, nullptr);
        EXPECT_EQ(day->iconToday->activeSelf(), day->dailyPuzzleIndex() == today)
            << "puzzle " << day->dailyPuzzleIndex();
    }
    auto* ring = DayOf(today)->iconToday->GetComponent<engine::ui::Image>();
    const themes::Theme* theme = global->GetCurrentTheme();
    ASSERT_NE(theme, nullptr);
    std::set<std::string> colours;
    for (int frame = 0; frame < 45; ++frame) {
        runtime->Step(1.0 / 30);
        engine::render::Color c = ring->color();
        colours.insert(std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b));
    }
    auto key = [](engine::render::Color c) {
        return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b);
    };
    EXPECT_EQ(colours, (std::set<std::string>{key(theme->GetColor(CalendarDay::TODAY_COLOR - 1)),
                                              key(theme->GetColor(CalendarDay::TODAY_COLOR_ALTERNATE - 1))}));

    // Solved, it is one day among the others when the menu comes back.
    global->GetPersistentState().SetDailyPuzzleCompleted(today);
    Open(app::scenes::DAILY_PUZZLE_MENU);
    Step(2);
    ASSERT_NE(DayOf(today), nullptr);
    EXPECT_FALSE(DayOf(today)->iconToday->activeSelf());
}

}  // namespace
}  // namespace menus::test
