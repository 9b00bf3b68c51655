// Where the calendar puts its months and days, worked out before any object exists: blanks
// and dimmed days, the month heights, the last month, and the month the calendar opens on.
#include "daily/calendar/calendar_layout.h"

#include <gtest/gtest.h>

namespace daily {
namespace {

using L = CalendarLayout;
constexpr std::uint16_t BLANK = L::NULL_DAILY_PUZZLE;
constexpr std::uint16_t BEFORE = L::RESERVED_INVALID_DAILY_PUZZLE;

L::Input Catalogue(int count, int y, int m, int d, int weekday, float viewport = 2000) {
    L::Input input;
    input.count = count;
    input.startYear = y;
    input.startMonth = m;
    input.startDay = d;
    input.startDayOfWeek = weekday;
    input.viewport = viewport;
    return input;
}

TEST(CalendarLayout, LeapYearsAndMonthLengths) {
    EXPECT_TRUE(L::IsLeapYear(2000));
    EXPECT_TRUE(L::IsLeapYear(2024));
    EXPECT_FALSE(L::IsLeapYear(2100));
    EXPECT_FALSE(L::IsLeapYear(2021));
    EXPECT_EQ(L::GetDaysInMonth(2, 2024), 29);
    EXPECT_EQ(L::GetDaysInMonth(2, 2023), 28);
    EXPECT_EQ(L::GetDaysInMonth(4, 2023), 30);
    EXPECT_EQ(L::GetDaysInMonth(12, 2023), 31);
    EXPECT_EQ(L::GetDaysInMonth(13, 2023), 0);
    EXPECT_EQ(L::MonthName(2), "February");
    EXPECT_EQ(L::MonthName(0), "");
}

TEST(CalendarLayout, TheFourPuzzlesFromTheFifteenthOfFebruary2021) {
    // The 31-byte example catalogue: start 15 February 2021, weekday column 1, four entries.
    L layout = L::Build(Catalogue(4, 2021, 2, 15, 1));
    ASSERT_EQ(layout.months.size(), 1u);
    const L::Month& month = layout.months[0];
    EXPECT_EQ(month.title, "February 2021");
    EXPECT_FALSE(month.showDivider);
    ASSERT_EQ(month.dailyPuzzles.size(), 1u + 28);
    EXPECT_EQ(month.dailyPuzzles[0], BLANK);
    for (int d = 1; d <= 14; ++d)
        EXPECT_EQ(month.dailyPuzzles[static_cast<std::size_t>(d)], BEFORE);
    // Day 15 is puzzle 0; the days after the four entries are future days, puzzles 4..13.
    for (int d = 15; d <= 28; ++d)
        EXPECT_EQ(month.dailyPuzzles[static_cast<std::size_t>(d)], d - 15);
    EXPECT_FLOAT_EQ(month.gridHeight, 875);
    EXPECT_FLOAT_EQ(month.height, 1125);
}

TEST(CalendarLayout, MonthsRunToTheLastPuzzleInTheRightColumns) {
    struct Case {
        const char* name;
        L::Input input;
        std::vector<std::string> titles;
        std::vector<std::size_t> cells;  // per month, blanks included
    } cases[] = {
        // 31 days of January end exactly with the month: no February block.
        {"ends on the month's last day", Catalogue(31, 2023, 1, 1, 0), {"January 2023"}, {31}},
        {"one more day",
         Catalogue(32, 2023, 1, 1, 0),
         {"January 2023", "February 2023"},
         {31, 3 + 28}},
        // A start on the 31st of a 30-day month counts from the 1st.
        {"31st of a 30-day month", Catalogue(30, 2022, 4, 31, 5), {"April 2022"}, {5 + 30}},
        {"leap February",
         Catalogue(30, 2024, 2, 1, 4),
         {"February 2024", "March 2024"},
         {4 + 29, 5 + 31}},
        {"over the year's end",
         Catalogue(2, 2022, 12, 31, 4),
         {"December 2022", "January 2023"},
         {4 + 31, 0 + 31}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        L layout = L::Build(c.input);
        ASSERT_EQ(layout.months.size(), c.titles.size());
        for (std::size_t i = 0; i < c.titles.size(); ++i) {
            EXPECT_EQ(layout.months[i].title, c.titles[i]);
            EXPECT_EQ(layout.months[i].dailyPuzzles.size(), c.cells[i]);
            EXPECT_EQ(layout.months[i].showDivider, i > 0);
        }
    }
    // April 2022 from the 31st: the 1st is puzzle 0.
    L april = L::Build(Catalogue(30, 2022, 4, 31, 5));
    EXPECT_EQ(april.months[0].dailyPuzzles[5], 0);
}

TEST(CalendarLayout, OpensOnThePlayedMonthElseTheNewestCentred) {
    // Three months of 2023 (Jan: 5 rows, Feb: 5 rows, Mar: 5 rows from column 3).
    L::Input input = Catalogue(31 + 28 + 31, 2023, 1, 1, 0, 1000);
    L newest = L::Build(input);
    ASSERT_EQ(newest.months.size(), 3u);
    const float jan = newest.months[0].height, feb = newest.months[1].height,
                mar = newest.months[2].height;
    EXPECT_FLOAT_EQ(newest.months[1].scrollPositionAtTop, jan);
    EXPECT_FLOAT_EQ(newest.months[2].scrollPositionAtTop, jan + feb);
    EXPECT_FLOAT_EQ(newest.scrollPosition, jan + feb + (mar - 1000) / 2);
    EXPECT_FLOAT_EQ(newest.containerHeight, jan + feb + mar + 1000 - mar);

    input.selected = 40;  // 10 February
    EXPECT_FLOAT_EQ(L::Build(input).scrollPosition, jan + (feb - 1000) / 2);

    // A view taller than the month: centring the first month would go above the top.
    input.selected = 3;
    input.viewport = 3000;
    EXPECT_FLOAT_EQ(L::Build(input).scrollPosition, 0);

    // A month taller than the view is centred on its middle.
    input.viewport = 500;
    EXPECT_FLOAT_EQ(L::Build(input).scrollPosition, (jan - 500) / 2);
    EXPECT_TRUE(L::Build(Catalogue(0, 2023, 1, 1, 0)).months.empty());
}

}  // namespace
}  // namespace daily
