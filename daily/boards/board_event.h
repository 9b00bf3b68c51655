#pragma once

#include <string>

namespace daily {

// A cell of a board, (row, col); (-1, -1) names no cell.
struct BoardCell {
    int row = -1;
    int col = -1;
    bool operator==(const BoardCell&) const = default;
};

// Something a board's rules did that its scene shows or plays: a marble jumped, items cleared,
// a banner, the end of the puzzle. The rules append events as they happen; the scene takes them
// after each call (TakeEvents) and turns them into animation, sound and calls on the level
// state. Cells are (row, col) in the board's own orientation; unused fields stay -1.
struct BoardEvent {
    int kind = 0;
    int row = -1, col = -1;
    int toRow = -1, toCol = -1;
    // A count or item kind, as the event kind says.
    int value = -1;
    // A delay in seconds before the scene starts the event's animation.
    float delay = 0;
    // A banner's text.
    std::string text;

    bool operator==(const BoardEvent&) const = default;
};

}  // namespace daily
