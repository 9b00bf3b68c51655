/*
 * Derives each puzzle from the seed and the date alone, so days can be made in any order and
 * repeated with the same result. Generate turns both into a stream number, and GenerateHop or
 * GenerateStacker seeds its own random source with it, draws candidate boards, has a solver judge
 * them and encodes the one it keeps. Catalogue repeats this for consecutive days. The boards
 * depend on the exact sequence of random draws, so changing a table, a limit or the order of draws
 * gives existing dates different puzzles.
 */
#include "daily/generator/daily_puzzle_generator.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "daily/catalogue/daily_puzzle_persistent_state_saver_v1.h"
#include "daily/generator/peg_solver.h"
#include "engine/core/random.h"

namespace daily {

namespace {

using Saver = DailyPuzzlePersistentStateSaverV1;
using namespace std::chrono;

// Mixes the seed and the day into one well-spread number (splitmix64's finaliser).
std::uint64_t Mix(std::uint64_t value) {
    // The addend keeps an input of 0 from coming out as 0. Overflow wraps modulo 2^64, as unsigned
    // arithmetic guarantees.
    value += 0x9E3779B97F4A7C15ULL;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31);
}

// Days since 1970-01-01, negative for earlier dates.
long long DayNumber(year_month_day date) {
    return sys_days(date).time_since_epoch().count();
}

// Peg-jump: marbles on the board and the random-play success aimed for, by difficulty.
constexpr int HOP_MARBLES[7] = {5, 6, 7, 8, 9, 10, 11};
constexpr double HOP_TARGET_CHANCE[7] = {0.5, 0.35, 0.25, 0.15, 0.1, 0.06, 0.03};
constexpr int HOP_CANDIDATES = 6;
// Stacker: kinds of marble (three of each) and the allowance's margin over the fewest moves.
constexpr int STACKER_KINDS[7] = {2, 2, 3, 3, 3, 4, 4};
constexpr int STACKER_MARGIN[7] = {2, 2, 1, 1, 1, 0, 0};
constexpr int STACKER_ATTEMPTS = 2000;

// A position reached by playing `jumps` jumps backwards from one marble on a random cell.
std::uint32_t PlayBackwards(engine::Random& random, int jumps) {
    std::uint32_t mask = 1u << random.Range(0, PegJumps::CELLS);
    for (int i = 0; i < jumps; ++i) {
        std::vector<const PegJump*> options;
        for (const PegJump& jump : PegJumps::All()) {
            if (PegJumps::Unapplies(jump, mask)) options.push_back(&jump);
        }
        // A stuck position is returned with fewer marbles than asked for; it can still be solved
        // by replaying the jumps forwards.
        if (options.empty()) break;
        const PegJump& jump =
            *options[static_cast<std::size_t>(random.Range(0, static_cast<int>(options.size())))];
        // Given Unapplies, the flip empties `to` and fills `from` and `over`, a net gain of one
        // marble. Four jumps therefore give five marbles, which is why the caller passes the
        // marble count minus one.
        mask ^= jump.from | jump.over | jump.to;
    }
    return mask;
}

// Three of each of `kinds` kinds dropped into random columns that have room.
StackerSolver::Board DropItems(engine::Random& random, int kinds) {
    StackerSolver::Board board;
    board.fill(StackerSolver::EMPTY);
    std::array<int, 5> heights{};
    for (int kind = 0; kind < kinds; ++kind) {
        for (int copy = 0; copy < 3; ++copy) {
            // A full column hands the marble to the next, wrapping from 4 to 0. The loop ends
            // because at most 4 * 3 = 12 marbles go into 25 cells.
            int col = random.Range(0, 5);
            while (heights[static_cast<std::size_t>(col)] >= 5) col = (col + 1) % 5;
            // The height is raised after it is used: column 2 holding one marble gives cell 5 * 1
            // + 2 = 7 and then has height 2.
            board[static_cast<std::size_t>(5 * heights[static_cast<std::size_t>(col)]++ + col)] =
                static_cast<std::int8_t>(kind);
        }
    }
    return board;
}

}  // namespace

// Adding 2 before the second remainder handles days before 1970, where % gives 0 or -1: day -3
// gives -1, then 1, a peg-jump. 2023-01-01 is day 19358, even, so a stacker.
std::uint8_t DailyPuzzleGenerator::TypeFor(year_month_day date) {
    return (DayNumber(date) % 2 + 2) % 2 == 1 ? Saver::DAILY_PUZZLE_HOP_V1 : Saver::DAILY_PUZZLE_STACKS_V1;
}

int DailyPuzzleGenerator::DifficultyFor(year_month_day date) {
    return static_cast<int>((weekday(sys_days(date)).iso_encoding() + 6) % 7);  // Monday 0
}

GeneratedPuzzle DailyPuzzleGenerator::Generate(year_month_day date, bool rate) const {
    // The day is mixed before it meets the seed. With a plain XOR, seed 1 on day 2 and seed 2 on
    // day 1 would share a stream.
    const std::uint64_t stream = Mix(seed ^ Mix(static_cast<std::uint64_t>(DayNumber(date))));
    const int difficulty = DifficultyFor(date);
    GeneratedPuzzle puzzle = TypeFor(date) == Saver::DAILY_PUZZLE_HOP_V1
                                 ? GenerateHop(stream, difficulty, rate)
                                 : GenerateStacker(stream, difficulty, rate);
    puzzle.difficulty = difficulty;
    return puzzle;
}

GeneratedPuzzle DailyPuzzleGenerator::GenerateHop(std::uint64_t stream, int difficulty,
                                                  bool rate) const {
    engine::Random random(stream);
    const PegSolver& solver = PegSolver::Instance();
    const auto d = static_cast<std::size_t>(difficulty);
    std::uint32_t best = 0;
    // Chances and targets lie within 0..1, so a starting distance of 2 lets the first usable
    // candidate win.
    double bestDistance = 2, bestChance = 0;
    for (int i = 0; i < HOP_CANDIDATES; ++i) {
        const std::uint32_t mask = PlayBackwards(random, HOP_MARBLES[d] - 1);
        if (std::popcount(mask) < 2) continue;
        const double chance = solver.RandomPlaySuccessChance(mask);
        const double distance = std::abs(chance - HOP_TARGET_CHANCE[d]);
        // On a tie the earlier candidate stays. For a target of 0.25, chances of 0.4 and 0.2 are
        // 0.15 and 0.05 away, so the second is kept.
        if (distance < bestDistance) {
            best = mask;
            bestDistance = distance;
            bestChance = chance;
        }
    }
    GeneratedPuzzle puzzle;
    puzzle.type = Saver::DAILY_PUZZLE_HOP_V1;
    puzzle.configuration = EncodeHop(best);
    puzzle.pieces = std::popcount(best);
    puzzle.proved = solver.IsSolvable(best);
    // Draws nothing from `random`, so the board is the same with or without `rate`.
    if (rate) puzzle.solvingLines = solver.CountSolvingLines(best);
    puzzle.randomPlaySuccess = bestChance;
    return puzzle;
}

GeneratedPuzzle DailyPuzzleGenerator::GenerateStacker(std::uint64_t stream, int difficulty,
                                                      bool rate) const {
    engine::Random random(stream);
    const auto d = static_cast<std::size_t>(difficulty);
    GeneratedPuzzle puzzle;
    puzzle.type = Saver::DAILY_PUZZLE_STACKS_V1;
    for (int attempt = 0; attempt < STACKER_ATTEMPTS; ++attempt) {
        const StackerSolver::Board board = DropItems(random, STACKER_KINDS[d]);
        // Rejected boards still advance `random`, so the next attempt draws a different one.
        if (StackerSolver::HasRun(board)) continue;
        const auto fewest = StackerSolver::FewestMoves(board, MAX_STACKER_MOVES);
        if (!fewest || *fewest == 0) continue;
        // With a fewest of 3, Monday allows 5 moves and Sunday exactly 3. SolvingFirstMoves below
        // needs this allowance already set.
        puzzle.movesAllowed = *fewest + STACKER_MARGIN[d];
        puzzle.fewestMoves = *fewest;
        if (rate)
            puzzle.solvingFirstMoves = StackerSolver::SolvingFirstMoves(board, puzzle.movesAllowed);
        puzzle.pieces = 3 * STACKER_KINDS[d];
        puzzle.proved = true;
        puzzle.configuration = EncodeStacker(board, puzzle.movesAllowed);
        return puzzle;
    }
    // Not met in practice (a few dozen draws suffice); an unproved puzzle is still well formed.
    puzzle.configuration = EncodeStacker(StackerSolver::Board{}, 0);
    return puzzle;
}

DailyPuzzlePersistentStateV1 DailyPuzzleGenerator::Catalogue(year_month_day start, int days,
                                                              std::uint16_t revision) const {
    DailyPuzzlePersistentStateV1 record;
    record.revision = revision;
    record.startDate = static_cast<std::uint32_t>(static_cast<int>(start.year()) * 10000 +
                                                  static_cast<int>(unsigned(start.month())) * 100 +
                                                  static_cast<int>(unsigned(start.day())));
    // The weekday is that of the month's first day, not of the start: a start of 2022-03-15 stores
    // 2, as 1 March 2022 was a Tuesday.
    const year_month_day firstOfMonth = start.year() / start.month() / 1;
    record.startDayOfWeek = static_cast<std::uint8_t>(weekday(sys_days(firstOfMonth)).c_encoding());
    for (int i = 0; i < days; ++i) {
        // Adding to sys_days carries over month ends and leap days. The full name
        // std::chrono::days is needed because the parameter `days` hides it.
        record.puzzles.push_back(Configuration(year_month_day(sys_days(start) + std::chrono::days(i))));
    }
    return record;
}

std::vector<std::uint8_t> DailyPuzzleGenerator::EncodeHop(std::uint32_t marbles) {
    std::vector<std::uint8_t> bytes(Saver::HOP_V1_LENGTH, 0);
    bytes[0] = Saver::DAILY_PUZZLE_HOP_V1;
    for (int k = 0; k < PegJumps::CELLS; ++k) {
        // Cell 12 lands in byte 2 as 0x80 >> 4 = 0x08, and the last cell, 24, in the top bit of
        // byte 4.
        if ((marbles >> k) & 1) bytes[static_cast<std::size_t>(1 + k / 8)] |= 0x80 >> (k % 8);
    }
    return bytes;
}

std::vector<std::uint8_t> DailyPuzzleGenerator::EncodeStacker(const StackerSolver::Board& board,
                                                              int movesAllowed) {
    std::vector<std::uint8_t> bytes(Saver::STACKS_V1_LENGTH, 0);
    bytes[0] = Saver::DAILY_PUZZLE_STACKS_V1;
    bytes[1] = static_cast<std::uint8_t>(std::clamp(movesAllowed, 0, 255));
    for (std::size_t k = 0; k < board.size(); ++k) {
        if (board[k] < 0) continue;
        // The added 8 tells kind 0 from an empty cell, whose half byte stays 0. Kind 2 in cell 7
        // becomes 0x0A in the low half of byte 5.
        const auto half = static_cast<std::uint8_t>(8 + board[k]);
        bytes[2 + k / 2] |= k % 2 == 0 ? static_cast<std::uint8_t>(half << 4) : half;
    }
    return bytes;
}

}  // namespace daily
