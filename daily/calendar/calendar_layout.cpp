/*
 * Turns a start date and a puzzle count into month blocks stacked in a scrolling calendar. Build
 * walks month by month, handing out consecutive puzzle indices from the first playable day and
 * carrying the weekday column and running height into the next month. The same walk finds the
 * scroll position that centres the month holding the selected puzzle.
 */
#include "daily/calendar/calendar_layout.h"

#include <algorithm>
#include <array>

namespace daily {

namespace {

constexpr std::array<const char*, 12> MONTH_NAMES = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<int, 12> DAYS_IN_MONTH = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

}  // namespace

bool CalendarLayout::IsLeapYear(int year) {
    return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

int CalendarLayout::GetDaysInMonth(int month, int year) {
    if (month < 1 || month > 12) return 0;
    return DAYS_IN_MONTH[static_cast<std::size_t>(month - 1)] +
           (month == 2 && IsLeapYear(year) ? 1 : 0);
}

std::string CalendarLayout::MonthName(int month) {
    if (month < 1 || month > 12) return {};
    return MONTH_NAMES[static_cast<std::size_t>(month - 1)];
}

CalendarLayout CalendarLayout::Build(const Input& input) {
    CalendarLayout layout;
    // The cap keeps every index within 16 bits, even though the last month is filled to its end
    // and may hold indices of count or more.
    const int count = std::clamp(input.count, 0, 8192);
    if (count == 0) return layout;
    int year = input.startYear;
    int month = std::clamp(input.startMonth, 1, 12);
    // This is the column of day 1 of the first month; the double remainder brings negative input
    // into 0 to 6, so -1 gives 6.
    int column = ((input.startDayOfWeek % 7) + 7) % 7;
    int firstPlayable = input.startDay;
    if (firstPlayable > GetDaysInMonth(month, year)) firstPlayable = 1;
    int next = 0;
    float total = 0.0f, scroll = 0.0f, lastHeight = 0.0f;
    bool found = false;  // the month to show has been passed

    for (bool first = true; next < count; first = false) {
        Month block;
        block.year = year;
        block.month = month;
        block.title = MonthName(month) + " " + std::to_string(year);
        block.showDivider = !first;
        block.scrollPositionAtTop = total;
        const int blanks = column;
        block.dailyPuzzles.assign(static_cast<std::size_t>(blanks), NULL_DAILY_PUZZLE);
        const int days = GetDaysInMonth(month, year);
        bool here = false, anyIndex = false;
        for (int d = 1; d <= days; ++d) {
            if (first && d < firstPlayable) {
                block.dailyPuzzles.push_back(RESERVED_INVALID_DAILY_PUZZLE);
            } else {
                if (next == input.selected) here = true;
                block.dailyPuzzles.push_back(static_cast<std::uint16_t>(next));
                ++next;
                anyIndex = true;
            }
            column = (column + 1) % 7;
        }
        // Partly filled weeks take a whole row: 3 blanks and 31 days give 33 / 7 + 1 = 5 rows.
        block.gridHeight = ROW_HEIGHT * static_cast<float>((blanks + days - 1) / 7 + 1);
        block.height = block.gridHeight + HEADER_HEIGHT;
        if (!anyIndex) {
            // Cannot happen with a playable first day, but a month without a single puzzle
            // ends the calendar rather than running on.
            layout.months.push_back(std::move(block));
            lastHeight = layout.months.back().height;
            total += lastHeight;
            break;
        }
        const bool reachesEnd = next >= count;
        // A selection that is not met falls back to the last month. With 900 above, a height of
        // 400 and a viewport of 600, scroll becomes 900 - 100 = 800.
        if (!found) {
            if (here || reachesEnd) {
                scroll += (block.height - input.viewport) / 2.0f;  // centre this month
                found = true;
            } else {
                scroll += block.height;  // entirely above the month to show
            }
        }
        total += block.height;
        lastHeight = block.height;
        layout.months.push_back(std::move(block));
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    // Makes containerHeight less the viewport equal the last month's scrollPositionAtTop.
    layout.containerHeight = total + input.viewport - lastHeight;
    // Centring a first month shorter than the viewport gives a negative scroll.
    layout.scrollPosition = std::max(scroll, 0.0f);
    return layout;
}

}  // namespace daily
