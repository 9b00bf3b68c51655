#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace level {

// Where the level state learns the daily catalogue's start date (puzzle i is that date plus
// i days) for a daily puzzle's title. The daily catalogue installs the source; with none, or
// when it answers nothing, the title is just "Daily Puzzle".
class DailyPuzzleDates {
public:
    using Source = std::function<std::optional<std::chrono::year_month_day>()>;

    static void SetSource(Source source) { Source_() = std::move(source); }
    static std::optional<std::chrono::year_month_day> StartDate() {
        const Source& source = Source_();
        if (!source) return std::nullopt;
        auto date = source();
        if (date && !date->ok()) return std::nullopt;
        return date;
    }

private:
    static Source& Source_() {
        static Source source;
        return source;
    }
};

}  // namespace level
