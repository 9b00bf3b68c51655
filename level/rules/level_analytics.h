#pragma once

#include <cstdint>

#include "engine/core/runtime.h"

namespace level {

class LevelState;

// What the level state reports to the analytics client: a completion (not while watching it
// again) and a daily puzzle attempt. The application serves its client on the runtime; with
// none served nothing is reported. A report that fails is the client's business and never stops a level.
class LevelAnalytics {
public:
    virtual ~LevelAnalytics() = default;
    virtual void LevelComplete(const LevelState& levelState) = 0;
    virtual void DailyPuzzleAttempt(std::uint16_t puzzleIndex) = 0;

    static LevelAnalytics* Of(const engine::Runtime& runtime) { return runtime.Service<LevelAnalytics>(); }
};

}  // namespace level
