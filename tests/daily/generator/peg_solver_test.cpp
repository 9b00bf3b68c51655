// The peg-jump solver against an independent brute force, and its solutions replayed on the
// board's own rules.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "daily/boards/hop_board.h"
#include "daily/generator/peg_solver.h"
#include "engine/core/random.h"

namespace daily {
namespace {

// A plain search over a grid of seats, written without the solver's masks or table: every
// sequence of jumps is tried. Answers the number of sequences ending with one marble and the
// chance that uniformly random jumping does.
struct BruteForce {
    // Explore changes these seats in place and puts them back, so they hold the starting board
    // again when it returns.
    bool seat[5][5] = {};

    explicit BruteForce(std::uint32_t mask) {
        for (int k = 0; k < 25; ++k) seat[k / 5][k % 5] = (mask >> k) & 1;
    }

    int Marbles() const {
        int n = 0;
        for (const auto& row : seat)
            for (bool s : row) n += s;
        return n;
    }

    // (lines, chance)
    std::pair<std::uint64_t, double> Explore() {
        // One marble left is a finished line, counted once and certain. Each jump removes one
        // marble, so the recursion must end.
        if (Marbles() == 1) return {1, 1.0};
        std::uint64_t lines = 0;
        double chance = 0;
        int jumps = 0;
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 5; ++c) {
                if (!seat[r][c]) continue;
                for (int dr = -1; dr <= 1; ++dr) {
                    for (int dc = -1; dc <= 1; ++dc) {
                        const int r2 = r + 2 * dr, c2 = c + 2 * dc;
                        // This must come before the seats are read: once the landing seat is on
                        // the board, the seat jumped over is too. Diagonal jumps are allowed.
                        if ((dr == 0 && dc == 0) || r2 < 0 || r2 > 4 || c2 < 0 || c2 > 4) continue;
                        if (!seat[r + dr][c + dc] || seat[r2][c2]) continue;
                        seat[r][c] = seat[r + dr][c + dc] = false;
                        seat[r2][c2] = true;
                        const auto [l, p] = Explore();
                        // The checks above showed that both seats were full and the landing seat
                        // empty, so these fixed values undo the jump exactly.
                        seat[r][c] = seat[r + dr][c + dc] = true;
                        seat[r2][c2] = false;
                        lines += l;
                        chance += p;
                        ++jumps;
                    }
                }
            }
        }
        // The chance is the mean over the jumps open here: with two jumps, one sure to win and one
        // dead, it is 0.5. A stuck board with several marbles gives no lines and chance 0.
        return {lines, jumps == 0 ? 0.0 : chance / jumps};
    }
};

TEST(PegSolverTest, AgreesWithABruteForceOnSmallBoards) {
    const PegSolver& solver = PegSolver::Instance();
    std::vector<std::uint32_t> masks;
    for (int a = 0; a < 25; ++a) {  // every board of one and two marbles
        masks.push_back(1u << a);
        for (int b = a + 1; b < 25; ++b) masks.push_back((1u << a) | (1u << b));
    }
    engine::Random random(2026);
    for (int i = 0; i < 1500; ++i) {  // random boards of three to eight marbles
        // The sizes run 3, 4, 5, 6, 7, 8 and repeat, 250 boards of each; a seat drawn twice adds
        // no bit, so the loop draws again.
        const int marbles = 3 + i % 6;
        std::uint32_t mask = 0;
        while (std::popcount(mask) < marbles) mask |= 1u << random.Range(0, 25);
        masks.push_back(mask);
    }
    int solvable = 0, unsolvable = 0;
    for (std::uint32_t mask : masks) {
        SCOPED_TRACE(mask);
        const auto [lines, chance] = BruteForce(mask).Explore();
        EXPECT_EQ(solver.IsSolvable(mask), lines > 0);
        EXPECT_EQ(solver.CountSolvingLines(mask), lines);
        // The solver may add the fractions in another order, so rounding can differ slightly.
        EXPECT_NEAR(solver.RandomPlaySuccessChance(mask), chance, 1e-12);
        (lines > 0 ? solvable : unsolvable)++;
    }
    EXPECT_GT(solvable, 300);
    EXPECT_GT(unsolvable, 300);
    EXPECT_FALSE(solver.IsSolvable(0));
    // One bit just above the 25 seats: a single marble by count, but not on the board.
    EXPECT_FALSE(solver.IsSolvable(PegSolver::FULL_BOARD + 1));
}

TEST(PegSolverTest, SolutionLinesPlayToOneMarbleOnTheBoardsRules) {
    const PegSolver& solver = PegSolver::Instance();
    engine::Random random(99);
    int tried = 0;
    for (int i = 0; i < 400; ++i) {
        std::uint32_t mask = 0;
        while (std::popcount(mask) < 4 + i % 14) mask |= 1u << random.Range(0, 25);
        const auto line = solver.SolutionLine(mask);
        // A line must be returned exactly when the board is solvable; unsolvable boards are then
        // skipped.
        ASSERT_EQ(line.has_value(), solver.IsSolvable(mask));
        if (!line) continue;
        ++tried;
        const auto board = HopBoard::DailyPuzzle(mask, true);
        for (const PegJump& jump : *line) {
            const int from = std::countr_zero(jump.from), to = std::countr_zero(jump.to);
            ASSERT_TRUE(board->Jump({from / 5, from % 5}, {to / 5, to % 5}));
        }
        EXPECT_EQ(board->GetMarblesRemaining(), 1);
        EXPECT_TRUE(board->IsComplete());
    }
    // Boards of 4 to 17 marbles are often unsolvable, so this makes sure that enough lines were
    // really replayed.
    EXPECT_GT(tried, 50);
    EXPECT_FALSE(solver.IsSolvable(PegSolver::FULL_BOARD)) << "a full board has no jump";
}

}  // namespace
}  // namespace daily
