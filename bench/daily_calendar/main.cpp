// What a frame of the daily puzzle calendar costs: the menu over a catalogue of 30 days and
// of 8192 (22 years of months), scrolled from the top to the bottom and back while frames are
// timed (the whole frame: updates, the month blocks' lazy day cells, UI layout; drawn to the
// null device). Prints the frame times and the day cells alive; judges nothing.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "app/app_config.h"
#include "app/global_state.h"
#include "app/scene_catalogue.h"
#include "daily/calendar/calendar_day.h"
#include "daily/calendar/daily_puzzle_menu.h"
#include "daily/catalogue/daily_puzzle_persistent_state_saver_v1.h"
#include "engine/core/runtime.h"
#include "engine/core/world.h"
#include "engine/render/engine_services.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "menus/daily_calendar/daily_puzzle_scene.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int FRAMES = 600;

struct Figures {
    double build = 0, median = 0, p99 = 0, longest = 0;
    std::size_t months = 0, mostCells = 0;
};

Figures Run(int days) {
    const std::filesystem::path source = GIZMO_BENCH_SOURCE_DIR;
    const auto data = std::filesystem::temp_directory_path() / "gizmo-bench-calendar";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    {
        engine::platform::Storage storage(data);
        daily::DailyPuzzlePersistentStateSaverV1 catalogue(storage);
        std::vector<std::vector<std::uint8_t>> puzzles(static_cast<std::size_t>(days),
                                                       {1, 0x21, 0x08, 0x00, 0x00});
        catalogue.ResetState(1, 20200101, 3, std::move(puzzles));  // 1 January 2020: Wednesday
        catalogue.Save();
    }
    app::AppConfig config;
    config.dataFolder = data;
    config.contentFolder = source / "content";

    engine::Runtime runtime(engine::Runtime::Options{true, 1, -1});
    runtime.services().Provide<app::AppConfig>(&config);
    engine::render::EngineServicesOptions services;
    services.device = engine::render::EngineServicesOptions::Device::Null;
    services.drawEveryFrame = true;
    engine::render::InstallEngineServices(runtime, services);
    runtime.scenes().Register(app::scenes::DAILY_PUZZLE_MENU, menus::BuildDailyPuzzleScene);
    runtime.scenes().LoadSceneAsync(app::scenes::DAILY_PUZZLE_MENU);

    Figures figures;
    auto begin = Clock::now();
    daily::DailyPuzzleMenu* menu = nullptr;
    for (int i = 0; i < 10 && !(menu && menu->created()); ++i) {
        runtime.Step(1.0 / 60);
        menu = runtime.world().FindObjectOfType<daily::DailyPuzzleMenu>();
    }
    figures.build = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
    if (!menu || !menu->scrollView) return figures;
    figures.months = menu->months().size();

    const float height = menu->calendarContainer->sizeDelta().y;
    std::vector<double> times;
    for (int i = 0; i < FRAMES; ++i) {
        // Top to bottom in the first half, back in the second: every month passes the view.
        const float t = static_cast<float>(i < FRAMES / 2 ? i : FRAMES - i) / (FRAMES / 2);
        menu->scrollView->SetContentOffset(
            {menu->calendarContainer->anchoredPosition().x, t * height});
        auto start = Clock::now();
        runtime.Step(1.0 / 60);
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        figures.mostCells = std::max(
            figures.mostCells, runtime.world().FindObjectsOfType<daily::CalendarDay>(true).size());
    }
    std::sort(times.begin(), times.end());
    figures.median = times[times.size() / 2];
    figures.p99 = times[times.size() * 99 / 100];
    figures.longest = times.back();
    return figures;
}

}  // namespace

int main() {
    std::printf("the daily puzzle calendar, %d frames scrolled end to end and back\n", FRAMES);
    for (int days : {30, 8192}) {
        const Figures f = Run(days);
        std::printf(
            "%5d days: %3zu months, built in %7.2f ms; frame median %6.3f ms, p99 %6.3f ms, "
            "longest %6.3f ms; at most %zu day cells alive\n",
            days, f.months, f.build, f.median, f.p99, f.longest, f.mostCells);
    }
    return 0;
}
