#include "daily/generator/daily_puzzle_answers.h"

#include <algorithm>
#include <thread>

#include "daily/catalogue/daily_puzzle_persistent_state_saver_v1.h"

namespace daily {

namespace {

using namespace std::chrono;

year_month_day FromNumber(std::uint32_t yyyymmdd) {
    return year(static_cast<int>(yyyymmdd / 10000)) / month(yyyymmdd / 100 % 100) /
           day(yyyymmdd % 100);
}

void Put16(std::string& out, unsigned value) {
    out += static_cast<char>((value >> 8) & 0xFF);
    out += static_cast<char>(value & 0xFF);
}

void Put32(std::string& out, std::uint32_t value) {
    Put16(out, value >> 16);
    Put16(out, value & 0xFFFF);
}

}  // namespace

DailyPuzzleAnswers::DailyPuzzleAnswers(std::uint64_t seed, std::uint16_t revision,
                                       std::uint32_t startDate)
    : generator_(seed), revision_(revision) {
    startDate = std::clamp(startDate, EARLIEST_START_DATE, DEFAULT_START_DATE);
    if (!FromNumber(startDate).ok()) startDate = DEFAULT_START_DATE;
    startDate_ = startDate;
    start_ = FromNumber(startDate);
    const year_month_day firstOfMonth = start_.year() / start_.month() / 1;
    startDayOfWeek_ = static_cast<std::uint8_t>(weekday(sys_days(firstOfMonth)).c_encoding());
}

year_month_day DailyPuzzleAnswers::LocalToday(system_clock::time_point now, int utcOffsetHours,
                                              int utcOffsetMinutes) {
    const auto local = now + hours(utcOffsetHours) + minutes(utcOffsetMinutes);
    return year_month_day(floor<days>(local));
}

int DailyPuzzleAnswers::DaysUpTo(year_month_day today) const {
    const auto span = (sys_days(today) - sys_days(start_)).count() + 1;
    return static_cast<int>(
        std::clamp<long long>(span, 0, DailyPuzzlePersistentStateSaverV1::MAX_DAILY_PUZZLES));
}

void DailyPuzzleAnswers::Generate(int first, int count) {
    if (days_.size() < static_cast<std::size_t>(count))
        days_.resize(static_cast<std::size_t>(count));
    // Only the days asked for are made (a configuration is never empty, so an empty slot is a
    // day not made yet). Days are independent: a first catalogue of some 1,500 days is shared
    // among the cores, worker w taking every workers-th day so the costly stacker days spread.
    std::vector<int> missing;
    for (int i = first; i < count; ++i) {
        if (days_[static_cast<std::size_t>(i)].empty()) missing.push_back(i);
    }
    if (missing.empty()) return;
    const int size = static_cast<int>(missing.size());
    // One core is left to the game's frame loop, which keeps running meanwhile.
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    const int workers = std::clamp(cores - 1, 1, std::min(size / 16 + 1, 16));
    auto work = [&](int w) {
        for (int k = w; k < size; k += workers) {
            const int i = missing[static_cast<std::size_t>(k)];
            days_[static_cast<std::size_t>(i)] =
                generator_.Configuration(year_month_day(sys_days(start_) + days(i)));
        }
    };
    std::vector<std::thread> threads;
    for (int w = 1; w < workers; ++w) threads.emplace_back(work, w);
    work(0);
    for (std::thread& thread : threads) thread.join();
}

std::string DailyPuzzleAnswers::Answer(const RefreshQuestion& question,
                                       system_clock::time_point now) {
    const int count = DaysUpTo(LocalToday(now, question.utcOffsetHours, question.utcOffsetMinutes));
    // A catalogue of this revision that is not ahead of today is continued; any other
    // (another revision, a future day from a time zone further east) starts again.
    const bool continues =
        question.revision == revision_ && question.index > 0 && question.index <= count;
    const int first = continues ? question.index : 0;

    std::string out;
    Put32(out, DailyPuzzlePersistentStateV1::SIGNATURE);
    Put16(out, revision_);
    Put32(out, startDate_);
    out += static_cast<char>(startDayOfWeek_);
    Put16(out, static_cast<unsigned>(first));
    Put16(out, static_cast<unsigned>(count - first));
    std::lock_guard lock(mutex_);
    Generate(first, count);
    for (int i = first; i < count; ++i) {
        const auto& configuration = days_[static_cast<std::size_t>(i)];
        Put16(out, static_cast<unsigned>(configuration.size()));
        out.append(configuration.begin(), configuration.end());
    }
    return out;
}

}  // namespace daily
