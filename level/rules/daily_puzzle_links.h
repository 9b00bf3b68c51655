#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/runtime.h"

namespace level {

// Where the daily puzzle window's navigation buttons learn which puzzle comes next or before
// (among all puzzles, or only among those related to the current one) and which scene plays a
// puzzle. The daily catalogue and calendar serve the links on the runtime; with none served, or
// for an index no scene plays, the buttons lead back to the daily puzzle menu.
struct DailyPuzzleLinks {
    static constexpr std::uint16_t NO_PUZZLE = 0xFFFF;
    // Indices above this (0xFFFE "not found" among them) are never played.
    static constexpr std::uint16_t LAST_PLAYED_INDEX = 8191;

    // The next / previous valid puzzle index after `current`; NO_PUZZLE (or any index
    // without a scene) when there is none.
    std::function<std::uint16_t(std::uint16_t current, bool related)> nextValidIndex;
    std::function<std::uint16_t(std::uint16_t current, bool related)> previousValidIndex;
    // The scene that plays the puzzle of that index; empty when none does.
    std::function<std::string(std::uint16_t index)> sceneForIndex;

    // The links served on the runtime, else none (every step leads nowhere).
    static const DailyPuzzleLinks& Of(const engine::Runtime& runtime) {
        static const DailyPuzzleLinks none;
        const DailyPuzzleLinks* links = runtime.Service<DailyPuzzleLinks>();
        return links ? *links : none;
    }

    // The index a step from `current` leads to (NO_PUZZLE without a link).
    std::uint16_t Step(std::uint16_t current, bool next, bool related) const {
        const auto& step = next ? nextValidIndex : previousValidIndex;
        return step ? step(current, related) : NO_PUZZLE;
    }
    // The scene of an index; empty without a link, for an index never played or when no
    // scene plays it.
    std::string SceneFor(std::uint16_t index) const {
        if (index > LAST_PLAYED_INDEX || !sceneForIndex) return {};
        return sceneForIndex(index);
    }
};

}  // namespace level
