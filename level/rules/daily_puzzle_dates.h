#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "engine/core/runtime.h"

namespace level {

// Where the level state learns the daily catalogue's start date (puzzle i is that date plus
// i days) for a daily puzzle's title. The daily catalogue serves one on the runtime; with
// none, or when it answers nothing, the title is just "Daily Puzzle".
class DailyPuzzleDates {
public:
    using Source = std::function<std::optional<std::chrono::year_month_day>()>;

    explicit DailyPuzzleDates(Source source = {}) : source_(std::move(source)) {}

    // The start date the runtime's source gives, when it gives a valid one.
    static std::optional<std::chrono::year_month_day> StartDate(const engine::Runtime& runtime) {
        const DailyPuzzleDates* dates = runtime.Service<DailyPuzzleDates>();
        if (!dates || !dates->source_) return std::nullopt;
        auto date = dates->source_();
        if (date && !date->ok()) return std::nullopt;
        return date;
    }

private:
    Source source_;
};

}  // namespace level
