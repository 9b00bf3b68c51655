// The service's side of a refresh as the reference service and the offline mode give it: the
// asker's today, continuing or replacing its catalogue, and the clamps on the start date and
// the number of days. Every answer is read back through the client's own parser.
#include "daily/generator/daily_puzzle_answers.h"

#include <gtest/gtest.h>

#include "daily/service/daily_puzzle_response.h"

namespace daily {
namespace {

using namespace std::chrono;

system_clock::time_point At(int y, unsigned m, unsigned d, int hour, int minute = 0) {
    return sys_days(year(y) / month(m) / day(d)) + hours(hour) + minutes(minute);
}

DailyPuzzleResponse Read(const std::string& body) {
    auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
    auto parsed = DailyPuzzleResponse::Parse(bytes);
    EXPECT_TRUE(parsed.has_value());
    return parsed.value_or(DailyPuzzleResponse{});
}

TEST(DailyPuzzleAnswers, TodayIsTheAskersOwnDay) {
    struct Case {
        system_clock::time_point now;
        int hours, minutes;
        year_month_day today;
    } cases[] = {
        {At(2026, 12, 25, 12), 0, 0, year(2026) / 12 / 25},
        {At(2026, 12, 25, 23, 30), 1, 0, year(2026) / 12 / 26},
        {At(2026, 12, 25, 18, 15), 5, 45, year(2026) / 12 / 26},
        {At(2026, 12, 25, 18, 14), 5, 45, year(2026) / 12 / 25},
        {At(2026, 12, 25, 9, 29), -9, -30, year(2026) / 12 / 24},
        {At(2026, 12, 25, 9, 30), -9, -30, year(2026) / 12 / 25},
        {At(2027, 1, 1, 0, 10), 0, -30, year(2026) / 12 / 31},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DailyPuzzleAnswers::LocalToday(c.now, c.hours, c.minutes), c.today)
            << c.hours << ":" << c.minutes;
    }
}

TEST(DailyPuzzleAnswers, ANewCatalogueGetsEveryDayUpToTodayAndNoMore) {
    DailyPuzzleAnswers answers;
    const DailyPuzzleGenerator generator(DailyPuzzleAnswers::DEFAULT_SEED);
    // 2023-01-01 .. 2023-03-01 is 31 + 28 + 1 days.
    DailyPuzzleResponse r = Read(answers.Answer({0, 0, 0, 0}, At(2023, 3, 1, 20)));
    EXPECT_EQ(r.revision, DailyPuzzleAnswers::DEFAULT_REVISION);
    EXPECT_EQ(r.startDate, 20230101u);
    EXPECT_EQ(r.startDayOfWeek, 0);  // 1 January 2023 is a Sunday
    EXPECT_EQ(r.firstIndex, 0);
    ASSERT_EQ(r.puzzles.size(), 60u);
    EXPECT_EQ(r.puzzles.front(), generator.Configuration(year(2023) / 1 / 1));
    EXPECT_EQ(r.puzzles.back(), generator.Configuration(year(2023) / 3 / 1));
    // An hour later in a time zone already in 2 March, one day more.
    EXPECT_EQ(Read(answers.Answer({0, 0, 4, 0}, At(2023, 3, 1, 20))).puzzles.size(), 61u);
}

TEST(DailyPuzzleAnswers, ContinuesACatalogueOfItsRevisionElseReplacesIt) {
    DailyPuzzleAnswers answers(7, 3);
    const auto now = At(2023, 1, 31, 12);  // day 31
    const std::string full = answers.Answer({0, 0, 0, 0}, now);
    struct Case {
        const char* name;
        RefreshQuestion question;
        int firstIndex;
        std::size_t count;
    } cases[] = {
        {"continues", {3, 20, 0, 0}, 20, 11},
        {"up to date", {3, 31, 0, 0}, 31, 0},
        {"another revision", {2, 20, 0, 0}, 0, 31},
        {"ahead of today", {3, 32, 0, 0}, 0, 31},
        {"empty", {3, 0, 0, 0}, 0, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string body = answers.Answer(c.question, now);
        DailyPuzzleResponse r = Read(body);
        EXPECT_EQ(r.revision, 3);
        EXPECT_EQ(r.firstIndex, c.firstIndex);
        ASSERT_EQ(r.puzzles.size(), c.count);
        // The days are those of the full answer, at their own indices.
        for (std::size_t i = 0; i < c.count; ++i) {
            EXPECT_EQ(r.puzzles[i], Read(full).puzzles[static_cast<std::size_t>(c.firstIndex) + i]);
        }
    }
    EXPECT_EQ(answers.Answer({3, 31, 0, 0}, now).size(), DailyPuzzleResponse::HEADER_BYTES);
}

TEST(DailyPuzzleAnswers, TheStartDateAndTheNumberOfDaysAreClamped) {
    struct Case {
        std::uint32_t asked, used;
        system_clock::time_point now;
        int days;
    } cases[] = {
        {20240301, 20230101, At(2023, 1, 1, 12), 1},
        {20190101, 20200101, At(2020, 1, 10, 12), 10},
        {20221301, 20230101, At(2023, 1, 2, 12), 2},  // not a date
        {20200101, 20200101, At(2045, 6, 1, 12), 8192},
        {20230101, 20230101, At(2022, 12, 31, 23), 0},  // before the first day
    };
    for (const Case& c : cases) {
        DailyPuzzleAnswers answers(1, 1, c.asked);
        EXPECT_EQ(answers.startDate(), c.used) << c.asked;
        EXPECT_EQ(answers.DaysUpTo(DailyPuzzleAnswers::LocalToday(c.now, 0, 0)), c.days) << c.asked;
    }
}

}  // namespace
}  // namespace daily
