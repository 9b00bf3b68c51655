#pragma once

#include <cstdint>

namespace level {

class LevelState;

// What the level state reports to the analytics client: a completion (not while watching it
// again) and a daily puzzle attempt. The application installs its client; with none installed
// nothing is reported. A report that fails is the client's business and never stops a level.
class LevelAnalytics {
public:
    virtual ~LevelAnalytics() = default;
    virtual void LevelComplete(const LevelState& levelState) = 0;
    virtual void DailyPuzzleAttempt(std::uint16_t puzzleIndex) = 0;

    static LevelAnalytics* Current() { return current_; }
    static void SetCurrent(LevelAnalytics* analytics) { current_ = analytics; }

private:
    static inline LevelAnalytics* current_ = nullptr;
};

}  // namespace level
