#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "daily/generator/daily_puzzle_generator.h"

namespace daily {

// What a game asks the puzzle service: how much of the catalogue it holds and its UTC offset
// (hours and minutes both carrying the offset's sign), as the refresh form's four fields.
struct RefreshQuestion {
    int revision = 0;
    int index = 0;
    int utcOffsetHours = 0;
    int utcOffsetMinutes = 0;
};

// The puzzle service's side of a refresh, shared by the reference service and the game's
// offline mode so both hand out the same catalogue: one generated puzzle per day from the
// start date up to the asker's today (its own time zone, never a future day), at most
// MAX_DAILY_PUZZLES days.
//
// The answer continues the asker's catalogue when it holds the same revision and no more days
// than exist today; otherwise it replaces the whole catalogue (first index 0). The body is
// the catalogue's layout with the first index after the weekday. Generated boards are kept,
// so every day is generated once per process, and only when asked for. Safe to call from several
// threads.
class DailyPuzzleAnswers {
public:
    // The latest start the catalogue's clamp allows (a Sunday): the fewest days for a catalogue
    // reaching today.
    static constexpr std::uint32_t DEFAULT_START_DATE = 20230101;
    static constexpr std::uint32_t EARLIEST_START_DATE = 20200101;
    static constexpr std::uint16_t DEFAULT_REVISION = 1;
    static constexpr std::uint64_t DEFAULT_SEED = 1;

    // `startDate` (yyyymmdd) is clamped to 20200101..20230101, as the catalogue reads it.
    explicit DailyPuzzleAnswers(std::uint64_t seed = DEFAULT_SEED,
                                std::uint16_t revision = DEFAULT_REVISION,
                                std::uint32_t startDate = DEFAULT_START_DATE);

    // The answer body for `question` asked at `now`.
    std::string Answer(const RefreshQuestion& question, std::chrono::system_clock::time_point now);

    // The asker's calendar day: `now` moved by its UTC offset.
    static std::chrono::year_month_day LocalToday(std::chrono::system_clock::time_point now,
                                                  int utcOffsetHours, int utcOffsetMinutes);
    // The number of days from the start date to `today` inclusive, 0..MAX_DAILY_PUZZLES.
    int DaysUpTo(std::chrono::year_month_day today) const;

    std::chrono::year_month_day start() const { return start_; }
    std::uint32_t startDate() const { return startDate_; }
    std::uint16_t revision() const { return revision_; }

private:
    // Makes the configurations of days [first, count) not made yet.
    void Generate(int first, int count);

    DailyPuzzleGenerator generator_;
    std::uint16_t revision_;
    std::uint32_t startDate_;
    std::chrono::year_month_day start_;
    std::uint8_t startDayOfWeek_;
    std::mutex mutex_;
    std::vector<std::vector<std::uint8_t>> days_;
};

}  // namespace daily
