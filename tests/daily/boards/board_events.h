/*
 * Helpers for the board tests: two look through a list of board events by kind, and one turns
 * seats into the bit mask the boards start from.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "daily/boards/board_event.h"

namespace daily::testing {

inline int Count(const std::vector<BoardEvent>& events, int kind) {
    return static_cast<int>(std::count_if(events.begin(), events.end(),
                                          [kind](const BoardEvent& e) { return e.kind == kind; }));
}

// Returns the first match, or null. The pointer leads into the caller's vector, so that must be a
// named variable that outlives it.
inline const BoardEvent* Find(const std::vector<BoardEvent>& events, int kind) {
    auto it = std::find_if(events.begin(), events.end(),
                           [kind](const BoardEvent& e) { return e.kind == kind; });
    return it == events.end() ? nullptr : &*it;
}

// The marble mask of seats given as (row, col).
inline std::uint32_t Mask(std::initializer_list<BoardCell> cells) {
    // Seat (row, col) is bit 5 * row + col, so (2,2) is bit 12. Naming a seat twice changes
    // nothing.
    std::uint32_t mask = 0;
    for (const BoardCell& c : cells) mask |= 1u << (5 * c.row + c.col);
    return mask;
}

}  // namespace daily::testing
