#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "daily/generator/peg_jumps.h"

namespace daily {

// Exact answers about 5 x 5 peg-jump positions (bit k = 5 * row + col set for a marble).
//
// The heart is a complete table of all 2^25 positions: solvable means some sequence of jumps
// leaves exactly one marble. Every jump removes one marble, so the table is filled by marble
// count, each position looking only at positions with one marble fewer. It costs 4 MiB and
// about a second, built once per process on first use; every proof after that is a look-up.
class PegSolver {
public:
    static constexpr std::uint32_t FULL_BOARD = (1u << PegJumps::CELLS) - 1;

    // The table, built on first use (thread-safe).
    static const PegSolver& Instance();

    // Some sequence of jumps from `mask` ends with exactly one marble.
    bool IsSolvable(std::uint32_t mask) const;
    // One solving sequence of jumps, none when the position is not solvable.
    std::optional<std::vector<PegJump>> SolutionLine(std::uint32_t mask) const;
    // The number of distinct jump sequences that end with one marble.
    std::uint64_t CountSolvingLines(std::uint32_t mask) const;
    // The chance that a player who picks uniformly among the legal jumps at every step ends
    // with one marble (play stops when no jump is left).
    double RandomPlaySuccessChance(std::uint32_t mask) const;

    // The number of positions the table holds as solvable (a figure for the tool).
    std::uint64_t SolvableCount() const;

private:
    PegSolver();

    std::vector<std::uint64_t> solvable;  // one bit per position
};

}  // namespace daily
