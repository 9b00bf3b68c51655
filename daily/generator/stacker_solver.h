#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace daily {

// Exact answers about daily stacker boards: 5 x 5 cells k = 5 * row + col, row 0 at the
// bottom, each a marble kind 0..3 or -1. A compact copy of the daily rules (swap, runs of three
// or more, gravity, until still; nothing refilled, no missiles), fast enough to search; a test
// holds it to the scene's rules (StackerGrid) move by move.
//
// Only the cells of the 5 x 5 board matter even on a taller grid: an item moved up into an
// empty cell falls straight back, so such a move changes nothing but the move count.
class StackerSolver {
public:
    using Board = std::array<std::int8_t, 25>;
    static constexpr std::int8_t EMPTY = -1;

    struct Move {
        int fromRow, fromCol, toRow, toCol;
        bool operator==(const Move&) const = default;
    };

    // Clears runs and lets items fall until nothing changes.
    static Board Settle(Board board);
    // The moves that can change a settled board: swaps of two different neighbours and
    // sideways moves into an empty cell; the item moved is at (fromRow, fromCol).
    static std::vector<Move> Moves(const Board& board);
    // The board after the move and everything it sets off.
    static Board Apply(Board board, const Move& move);
    static bool IsEmpty(const Board& board);
    static bool HasRun(const Board& board);
    // Items float over an empty cell.
    static bool HasGaps(const Board& board);

    // The fewest moves that empty `board` (settled first), none when more than `maxMoves`
    // would be needed. Iterative deepening with a table of positions already shown to need
    // more moves than were left.
    static std::optional<int> FewestMoves(const Board& board, int maxMoves);
    // A shortest solving sequence of moves, none beyond `maxMoves`.
    static std::optional<std::vector<Move>> Solution(const Board& board, int maxMoves);
    // How many of the board's first moves start a solution within `maxMoves` moves in all.
    static int SolvingFirstMoves(const Board& board, int maxMoves);
};

}  // namespace daily
