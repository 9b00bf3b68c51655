// What proving and generating daily puzzles costs: building the complete peg-jump solvability
// table, a proof by look-up, the difficulty ratings, the stacker's fewest-moves search, and a
// whole day's puzzle from date to proved bytes. Prints figures; judges nothing.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "daily/catalogue/daily_puzzle_persistent_state_saver_v1.h"
#include "daily/generator/daily_puzzle_generator.h"
#include "daily/generator/peg_solver.h"
#include "daily/generator/stacker_solver.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono;
constexpr int DAYS = 364;

// Converts to fractional microseconds without truncating: 1.5 ms gives 1500.0.
double Us(Clock::duration d) {
    return duration<double, std::micro>(d).count();
}

// Collects one timing per puzzle and summarises them. Print needs at least one sample, since it
// reads the middle and last elements and divides by the count.
struct Figures {
    std::vector<double> samples;
    void Add(double us) { samples.push_back(us); }
    void Print(const char* what, const char* unit = "us") {
        // Sorting in place puts the median in the middle and the maximum last. With an even count
        // the upper middle value is taken: index 2 of 4.
        std::sort(samples.begin(), samples.end());
        double sum = 0;
        for (double s : samples) sum += s;
        std::printf("%-44s  n %4zu  median %10.1f %s  mean %10.1f %s  max %10.1f %s\n", what,
                    samples.size(), samples[samples.size() / 2], unit, sum / samples.size(), unit,
                    samples.back(), unit);
    }
};

}  // namespace

int main() {
    // Started before the first Instance() call, so the work that call does is part of the printed
    // time.
    auto start = Clock::now();
    const daily::PegSolver& solver = daily::PegSolver::Instance();
    std::printf("peg-jump solvability table (2^25 positions, %llu solvable): %.0f ms\n\n",
                static_cast<unsigned long long>(solver.SolvableCount()),
                Us(Clock::now() - start) / 1000);

    const daily::DailyPuzzleGenerator generator(1);
    const year_month_day first = 2021y / February / 15;
    // generate[0] takes the peg-jump days and generate[1] the stacker days.
    Figures generate[2], proveHop, linesHop, chanceHop, fewestStacker;
    // Volatile, so the compiler must keep every read and write of it and cannot drop the solver
    // results folded into it.
    volatile bool sink = false;
    engine::platform::Storage nowhere("/nonexistent-gizmo-bench-folder");
    daily::DailyPuzzlePersistentStateSaverV1 catalogue(nowhere);  // decodes the boards
    for (int i = 0; i < DAYS; ++i) {
        // Day arithmetic goes through sys_days, which handles month ends: i = 14 gives 1 March
        // 2021.
        const year_month_day date(sys_days(first) + days(i));
        start = Clock::now();
        const daily::GeneratedPuzzle puzzle = generator.Generate(date);
        const bool hop = puzzle.type == daily::DailyPuzzlePersistentStateSaverV1::DAILY_PUZZLE_HOP_V1;
        generate[hop ? 0 : 1].Add(Us(Clock::now() - start));
        if (hop) {
            // Loads the day's board as puzzle 0. The clock is restarted after this and the mask
            // loop, so neither is counted.
            catalogue.ResetState(0, 0, 0, {puzzle.configuration});
            std::uint32_t mask = 0;
            for (int k = 0; k < 25; ++k) {
                // Cell (k / 5, k % 5) becomes bit k: cell (2, 3) is k = 13, which adds 8192.
                if (catalogue.HopV1_IsMarbleSet(0, k / 5, k % 5)) mask |= 1u << k;
            }
            start = Clock::now();
            // r & 1 flips bit 0 on every other pass, so the look-ups alternate between the board
            // and its neighbour differing in cell 0.
            for (int r = 0; r < 1000; ++r) sink = sink ^ solver.IsSolvable(mask ^ (r & 1));
            proveHop.Add(Us(Clock::now() - start));  // us per 1000 = ns per look-up
            start = Clock::now();
            sink = sink ^ (solver.CountSolvingLines(mask) > 0);
            linesHop.Add(Us(Clock::now() - start));
            start = Clock::now();
            sink = sink ^ (solver.RandomPlaySuccessChance(mask) > 0);
            chanceHop.Add(Us(Clock::now() - start));
        } else {
            catalogue.ResetState(0, 0, 0, {puzzle.configuration});
            daily::StackerSolver::Board board;
            for (int k = 0; k < 25; ++k) {
                // Same cell numbering as the peg-jump mask, but each entry holds the item's value
                // instead of one bit.
                board[static_cast<std::size_t>(k)] =
                    static_cast<std::int8_t>(catalogue.StacksV1_GetItem(0, k / 5, k % 5));
            }
            start = Clock::now();
            // The search gets the puzzle's own move allowance; only whether it found an answer is
            // kept.
            sink = sink ^ daily::StackerSolver::FewestMoves(board, puzzle.movesAllowed).has_value();
            fewestStacker.Add(Us(Clock::now() - start));
        }
    }
    generate[0].Print("generate a peg-jump day (draw, rate, prove)");
    generate[1].Print("generate a stacker day (draw until proved)");
    // The unit is only a label: each sample is already the microseconds for 1000 look-ups, so 25
    // us in total prints as 25 ns each.
    proveHop.Print("prove a peg-jump board (table look-up)", "ns");
    linesHop.Print("count a peg-jump board's solving lines");
    chanceHop.Print("random-play success of a peg-jump board");
    fewestStacker.Print("prove a stacker board (fewest moves)");
    return 0;
}
