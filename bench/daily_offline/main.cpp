// Figures for the offline daily puzzles (no pass or fail): the answer a newcomer's first
// refresh gets (every day from the start date to today, the peg-jump table built first), the
// same answer again from the kept boards, and the one-day answer of the next day's refresh;
// then the frames of a game that starts that first refresh through its client (60 frames a
// second of real time, the answer made on the worker meanwhile).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "daily/generator/daily_puzzle_answers.h"
#include "daily/offline/offline_puzzle_service.h"
#include "daily/service/daily_puzzle_interface.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/world.h"

namespace {

using namespace std::chrono;

double Seconds(steady_clock::time_point since) {
    return duration<double>(steady_clock::now() - since).count();
}

// Counts what a refresh would do, keeping nothing.
class CountingCatalogue : public daily::DailyCatalogueUpdates {
public:
    int count = 0;
    std::uint16_t GetCurrentRevision() const override { return 0; }
    int GetNextPuzzleIndex() const override { return count; }
    void ResetState(std::uint16_t, std::uint32_t, std::uint8_t, Configurations p) override {
        count = static_cast<int>(p.size());
    }
    void AddToState(std::uint16_t, std::uint32_t, std::uint8_t, Configurations p) override {
        count += static_cast<int>(p.size());
    }
    bool Save() override { return true; }
};

void FramesDuringTheFirstRefresh(system_clock::time_point now) {
    engine::Runtime runtime;
    CountingCatalogue catalogue;
    auto* client =
        runtime.world().CreateObject("Daily")->AddComponent<daily::DailyPuzzleInterface>();
    client->catalogue = &catalogue;
    auto answers = std::make_shared<daily::DailyPuzzleAnswers>();
    client->clientFactory = [answers, now] {
        return std::make_unique<daily::OfflinePuzzleService>(answers, [now] { return now; });
    };
    runtime.Step(1.0 / 60);
    client->RefreshPuzzles();
    std::vector<double> times;
    auto next = steady_clock::now();
    while (client->IsRefreshInProgress()) {
        const auto begin = steady_clock::now();
        runtime.Step(1.0 / 60);
        times.push_back(duration<double, std::milli>(steady_clock::now() - begin).count());
        next += microseconds(16667);
        std::this_thread::sleep_until(next);
    }
    std::sort(times.begin(), times.end());
    std::printf(
        "frames while it is made: %zu frames, median %.3f ms, p99 %.3f ms, longest %.3f ms "
        "(%d days arrived)\n",
        times.size(), times[times.size() / 2], times[times.size() * 99 / 100], times.back(),
        catalogue.count);
}

}  // namespace

int main() {
    const auto now = sys_days(year(2026) / 12 / 25) + hours(12);
    daily::DailyPuzzleAnswers answers;
    const int count = answers.DaysUpTo(daily::DailyPuzzleAnswers::LocalToday(now, 0, 0));

    auto start = steady_clock::now();
    std::string first = answers.Answer({0, 0, 0, 0}, now);
    std::printf("first refresh, %d days (cold: table and every board): %.2f s, %zu bytes\n", count,
                Seconds(start), first.size());

    start = steady_clock::now();
    std::string again = answers.Answer({0, 0, 0, 0}, now);
    std::printf("the same answer from kept boards: %.3f ms\n", Seconds(start) * 1000);

    start = steady_clock::now();
    std::string next = answers.Answer({1, count, 0, 0}, now + std::chrono::days(1));
    std::printf("the next day's refresh (one new board): %.3f ms, %zu bytes\n",
                Seconds(start) * 1000, next.size());
    FramesDuringTheFirstRefresh(now);
    return first == again ? 0 : 1;
}
