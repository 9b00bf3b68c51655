// The stacker solver's compact rules held to the scene's rules (StackerGrid), and its fewest
// moves checked by a breadth-first search that plays every move on StackerGrid itself.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "daily/boards/stacker_grid.h"
#include "daily/generator/stacker_solver.h"
#include "engine/core/random.h"

namespace daily {
namespace {

using Board = StackerSolver::Board;
constexpr int GRID_ROWS = 8;  // the scene's grid: taller than the daily board

// A settled random board of `items` marbles of `kinds` kinds, dropped into random columns;
// `balanced` takes the kinds in turn (three of each for 3 * kinds items), else at random.
Board RandomBoard(engine::Random& random, int items, int kinds, bool balanced = false) {
    Board board;
    board.fill(StackerSolver::EMPTY);
    int heights[5] = {};
    for (int i = 0; i < items; ++i) {
        int col = random.Range(0, 5);
        while (heights[col] >= 5) col = (col + 1) % 5;
        board[static_cast<std::size_t>(5 * heights[col]++ + col)] =
            static_cast<std::int8_t>(balanced ? i % kinds : random.Range(0, kinds));
    }
    return StackerSolver::Settle(board);
}

std::unique_ptr<StackerGrid> GridOf(const Board& board, int moves) {
    auto grid = StackerGrid::DailyPuzzle(GRID_ROWS, 5, std::vector<int>(board.begin(), board.end()),
                                         moves, true);
    grid->Settle();
    return grid;
}

Board BoardOf(const StackerGrid& grid) {
    Board board;
    for (int k = 0; k < 25; ++k) board[static_cast<std::size_t>(k)] = static_cast<std::int8_t>(grid.At({k / 5, k % 5}));
    for (int row = 5; row < GRID_ROWS; ++row)
        for (int col = 0; col < 5; ++col) EXPECT_EQ(grid.At({row, col}), -1);
    return board;
}

TEST(StackerSolverTest, CompactRulesMatchTheGridMoveByMove) {
    engine::Random random(7);
    int moves = 0, clears = 0;
    for (int game = 0; game < 300; ++game) {
        Board board = RandomBoard(random, 6 + game % 14, 2 + game % 3);
        auto grid = GridOf(board, 100);
        ASSERT_EQ(BoardOf(*grid), board);
        for (int step = 0; step < 8 && !grid->IsComplete(); ++step) {
            const auto options = StackerSolver::Moves(board);
            if (options.empty()) break;
            const auto& move = options[static_cast<std::size_t>(random.Range(0, static_cast<int>(options.size())))];
            ASSERT_TRUE(grid->Move({move.fromRow, move.fromCol}, {move.toRow, move.toCol}));
            grid->Settle();
            const Board next = StackerSolver::Apply(board, move);
            clears += next != board && std::count(next.begin(), next.end(), -1) >
                                           std::count(board.begin(), board.end(), -1);
            board = next;
            ASSERT_EQ(BoardOf(*grid), board) << "game " << game << " step " << step;
            ++moves;
        }
    }
    EXPECT_GT(moves, 1000);
    EXPECT_GT(clears, 100);
}

// Fewest moves by breadth-first search over every move the grid accepts (including the
// up-into-empty moves the solver leaves out), each played on StackerGrid.
std::optional<int> FewestByGrid(const Board& start, int maxMoves) {
    std::set<Board> seen{start};
    std::vector<Board> level{start};
    for (int depth = 0; depth <= maxMoves; ++depth) {
        std::vector<Board> next;
        for (const Board& board : level) {
            if (StackerSolver::IsEmpty(board)) return depth;
            if (depth == maxMoves) continue;
            for (int k = 0; k < 25; ++k) {
                for (const auto& d : {std::pair{0, 1}, {1, 0}, {0, -1}, {-1, 0}}) {
                    auto grid = GridOf(board, 100);
                    if (!grid->Move({k / 5, k % 5}, {k / 5 + d.first, k % 5 + d.second})) continue;
                    grid->Settle();
                    const Board after = BoardOf(*grid);
                    if (seen.insert(after).second) next.push_back(after);
                }
            }
        }
        level = std::move(next);
    }
    return std::nullopt;
}

TEST(StackerSolverTest, FewestMovesAgreeWithABreadthFirstSearchOnTheGrid) {
    engine::Random random(11);
    std::map<int, int> found;  // fewest moves -> boards
    for (int i = 0; i < 150; ++i) {
        const Board board = RandomBoard(random, 6 + 3 * (i % 2), 2 + i % 2, i % 3 != 0);
        SCOPED_TRACE(i);
        const auto expected = FewestByGrid(board, 3);
        EXPECT_EQ(StackerSolver::FewestMoves(board, 3), expected);
        if (expected) {
            ++found[*expected];
            const auto line = StackerSolver::Solution(board, 3);
            ASSERT_TRUE(line.has_value());
            EXPECT_EQ(static_cast<int>(line->size()), *expected);
            EXPECT_GE(StackerSolver::SolvingFirstMoves(board, *expected), *expected > 0 ? 1 : 0);
        }
    }
    EXPECT_GT(found[2] + found[3], 20) << "too few solvable boards to mean anything";
    EXPECT_GT(150 - found[0] - found[1] - found[2] - found[3], 20) << "too few unsolvable boards";
}

}  // namespace
}  // namespace daily
