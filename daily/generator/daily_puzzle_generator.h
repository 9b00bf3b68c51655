#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "daily/catalogue/daily_puzzle_persistent_state_v1.h"
#include "daily/generator/stacker_solver.h"

namespace daily {

// One generated daily puzzle: its configuration in the catalogue's byte layout, and what the
// solver proved about it.
struct GeneratedPuzzle {
    std::vector<std::uint8_t> configuration;
    std::uint8_t type = 0;  // DailyPuzzlePersistentStateSaverV1::DAILY_PUZZLE_HOP_V1 or _STACKS_V1
    int difficulty = 0;     // 0 (Monday, easiest) .. 6 (Sunday, hardest)
    int pieces = 0;         // marbles on the board
    bool proved = false;    // the solver confirmed the board can be solved as promised
    // Peg-jump: distinct jump sequences that leave one marble, and the chance that uniformly
    // random legal play does.
    std::uint64_t solvingLines = 0;
    double randomPlaySuccess = 0;
    // Stacker: the move allowance, the fewest moves that clear the board, and how many first
    // moves start a clearing within the allowance.
    int movesAllowed = 0;
    int fewestMoves = 0;
    int solvingFirstMoves = 0;
};

// Makes daily puzzles for any date, the same ones for the same seed and date on every machine
// (our own random source and our own mapping to ranges). Odd days by the civil day count get a
// peg-jump board, even days a stacker; the weekday sets the difficulty.
//
// Peg-jump boards are played backwards from one marble, so they are solvable by construction,
// and then proved again by the complete solvability table; among a few candidates the one whose
// random-play success is nearest the day's target is kept. Stacker boards are drawn at random
// (three of each of a few kinds, stacked in columns, no run to start with) until the solver
// finds one that clears within a few moves; the allowance is the fewest moves plus a margin
// that shrinks through the week.
class DailyPuzzleGenerator {
public:
    // The deepest stacker search: boards needing more moves are drawn again.
    static constexpr int MAX_STACKER_MOVES = 4;

    explicit DailyPuzzleGenerator(std::uint64_t seed) : seed(seed) {}

    // The day's puzzle; without `rate` the figures that do not decide the board (solving
    // lines, solving first moves) are left 0, which makes it several times cheaper.
    GeneratedPuzzle Generate(std::chrono::year_month_day date, bool rate = true) const;
    // The configuration bytes only: the reference service's and the offline mode's call.
    std::vector<std::uint8_t> Configuration(std::chrono::year_month_day date) const {
        return Generate(date, false).configuration;
    }
    // A catalogue of `days` puzzles from `start`, with the weekday column of the first day of
    // the start's month (Sunday 0) as the calendar wants it.
    DailyPuzzlePersistentStateV1 Catalogue(std::chrono::year_month_day start, int days,
                                           std::uint16_t revision) const;

    static std::uint8_t TypeFor(std::chrono::year_month_day date);
    static int DifficultyFor(std::chrono::year_month_day date);

    // The catalogue's layouts: marble bit k = 5 * row + col (row 0 at the top) as bit
    // 7 - k mod 8 of byte 1 + k / 8; stacker cell k (row 0 at the bottom) as the half byte
    // 8 + kind, high half first, 0 for an empty cell.
    static std::vector<std::uint8_t> EncodeHop(std::uint32_t marbles);
    static std::vector<std::uint8_t> EncodeStacker(const StackerSolver::Board& board,
                                                   int movesAllowed);

private:
    GeneratedPuzzle GenerateHop(std::uint64_t stream, int difficulty, bool rate) const;
    GeneratedPuzzle GenerateStacker(std::uint64_t stream, int difficulty, bool rate) const;

    std::uint64_t seed;
};

}  // namespace daily
