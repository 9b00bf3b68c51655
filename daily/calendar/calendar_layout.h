#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace daily {

// Where every month of the calendar goes, worked out from the catalogue's start and count
// before a single object is made. Months run from the start date's month to the month of the
// last puzzle; weeks are drawn Sunday first, starting in the catalogue's weekday column.
// Heights are reference-canvas units: 175 per week row and 250 for a month's header.
struct CalendarLayout {
    static constexpr float ROW_HEIGHT = 175.0f;
    static constexpr float HEADER_HEIGHT = 250.0f;
    static constexpr std::uint16_t NULL_DAILY_PUZZLE = 0xFFFF;
    static constexpr std::uint16_t RESERVED_INVALID_DAILY_PUZZLE = 0xFFFE;

    // What the layout is made from.
    struct Input {
        int count = 0;  // puzzles in the catalogue, at most 8192
        int startYear = 2020;
        int startMonth = 1;
        int startDay = 1;        // days before it in the start month are never playable
        int startDayOfWeek = 0;  // column of the start month's first day, used modulo 7
        std::uint16_t selected = NULL_DAILY_PUZZLE;  // the puzzle just played, or none
        float viewport = 0.0f;                       // height of the visible part of the calendar
    };

    struct Month {
        int year = 0;
        int month = 0;            // 1..12
        std::string title;        // "February 2021"
        bool showDivider = true;  // every month but the first
        // One value per grid cell in reading order, seven to a row: NULL_DAILY_PUZZLE for a
        // blank before the first, RESERVED_INVALID_DAILY_PUZZLE for a day before the start
        // date, else the day's puzzle index (possibly beyond the catalogue: a future day).
        std::vector<std::uint16_t> dailyPuzzles;
        float gridHeight = 0.0f;
        float height = 0.0f;               // gridHeight + HEADER_HEIGHT
        float scrollPositionAtTop = 0.0f;  // content offset at which the month starts
    };

    std::vector<Month> months;
    float containerHeight = 0.0f;
    float scrollPosition = 0.0f;  // the content offset the calendar opens at

    static CalendarLayout Build(const Input& input);

    static bool IsLeapYear(int year);
    // 0 for a month outside 1..12.
    static int GetDaysInMonth(int month, int year);
    // "January".."December"; empty outside 1..12.
    static std::string MonthName(int month);
};

}  // namespace daily
