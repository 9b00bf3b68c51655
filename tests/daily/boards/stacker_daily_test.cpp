// The stacker as the daily puzzle: moves, runs, falling, nothing refilled, solved on an empty
// board, and the two unsolved ends.
#include <gtest/gtest.h>

#include "daily/boards/stacker_grid.h"
#include "tests/daily/boards/board_events.h"

namespace daily {
namespace {

using testing::Count;
using Grid = StackerGrid;
// Sets up small puzzles from drawn rows, makes a move or two and compares the cells, the moves
// left and the queued events. Daily turns the drawing into the grid's own order, where row 0 is
// the bottom, and settles it, so runs already in the drawing are gone before a test begins. Move
// only starts the falling and clearing; Settle carries it through. Tests that count events of a
// move take the setup events first, and the unsolved ends also need Advance, because their final
// event follows the banner later.
constexpr int Y = Grid::ITEM_YELLOW_MARBLE, R = Grid::ITEM_RED_MARBLE, B = Grid::ITEM_BLUE_MARBLE,
              G = Grid::ITEM_GREEN_MARBLE, _ = Grid::ITEM_NULL;

// A daily board from rows written top row first, as one would draw it; 8 rows like the scene.
std::unique_ptr<Grid> Daily(std::vector<std::vector<int>> topFirst, int moves) {
    // Room for the lowest five rows only, so a drawing must not exceed five rows of five.
    std::vector<int> kinds(25, _);
    for (std::size_t i = 0; i < topFirst.size(); ++i) {
        // The last drawn row becomes row 0. With two rows, column 2 of the upper one lands at 5 *
        // 1 + 2 = 7.
        const std::size_t row = topFirst.size() - 1 - i;
        for (std::size_t col = 0; col < topFirst[i].size(); ++col) {
            kinds[5 * row + col] = topFirst[i][col];
        }
    }
    auto grid = Grid::DailyPuzzle(8, 5, kinds, moves, true);
    grid->Settle();
    return grid;
}

TEST(StackerDailyTest, RunInTheStartingBoardClearsBeforeTheFirstMoveAtNoCost) {
    auto grid = Daily({{R, R, _, _, _}, {Y, Y, Y, B, R}}, 3);
    EXPECT_EQ(grid->MovesRemaining(), 3);
    const int row0[] = {R, R, _, B, R};  // the red marbles fell into the cleared row
    for (int col = 0; col < 5; ++col) EXPECT_EQ(grid->At({0, col}), row0[col]) << col;
    EXPECT_EQ(grid->At({1, 0}), _);
    EXPECT_FALSE(grid->IsComplete());
    // Nothing was taken before, so these are the events of the settling inside Daily: three items
    // cleared, but one sound for the run.
    const auto events = grid->TakeEvents();
    EXPECT_EQ(Count(events, Grid::EVENT_ITEM_CLEARED), 3);
    EXPECT_EQ(Count(events, Grid::EVENT_MATCH_SOUND), 1);
}

TEST(StackerDailyTest, SidewaysIntoAHoleFallsAndCostsAMoveWithoutAMatch) {
    auto grid = Daily({{R, _, _, _, _}, {Y, _, _, _, G}, {Y, B, _, G, G}}, 5);
    grid->TakeEvents();
    // The red marble comes to rest over {1, 1}, which is empty, with blue below it at {0, 1}, so
    // it falls exactly one row.
    ASSERT_TRUE(grid->Move({2, 0}, {2, 1}));
    EXPECT_TRUE(grid->IsSettling());
    EXPECT_FALSE(grid->CanDraggingBegin()) << "no drag while items fall";
    // Refused while items fall, and free of charge: the count below is 5 - 1 = 4, not 3.
    EXPECT_FALSE(grid->Move({1, 0}, {1, 1}));
    grid->Settle();
    EXPECT_EQ(grid->MovesRemaining(), 4);
    EXPECT_EQ(grid->At({1, 1}), R);
    EXPECT_EQ(grid->At({2, 1}), _);
    const auto events = grid->TakeEvents();
    EXPECT_EQ(Count(events, Grid::EVENT_ITEM_FELL), 1);
    EXPECT_EQ(Count(events, Grid::EVENT_ITEM_CLEARED), 0);
    EXPECT_EQ(Count(events, Grid::EVENT_SWAP_SOUND), 1);
}

TEST(StackerDailyTest, LastMoveThatEmptiesTheBoardSolvesIt) {
    auto grid = Daily({{R, R, Y, R, _}, {Y, Y, R, Y, _}}, 1);
    grid->TakeEvents();
    // Swaps the yellow and red of column 2, which makes four reds above four yellows. Both runs
    // clear, hence eight cleared items.
    ASSERT_TRUE(grid->Move({1, 2}, {0, 2}));
    grid->Settle();
    EXPECT_EQ(grid->MovesRemaining(), 0);
    EXPECT_TRUE(grid->BoardIsEmpty());
    EXPECT_TRUE(grid->IsComplete());
    const auto events = grid->TakeEvents();
    EXPECT_EQ(Count(events, Grid::EVENT_PUZZLE_SOLVED), 1);
    // The last move is spent as well, but an empty board counts as solved, so the out of moves
    // banner must not appear.
    EXPECT_EQ(Count(events, Grid::EVENT_BANNER), 0);
    EXPECT_EQ(Count(events, Grid::EVENT_ITEM_CLEARED), 8);
}

TEST(StackerDailyTest, UnsolvedEndsShowTheirBannerAndEndLater) {
    const struct {
        const char* name;
        std::vector<std::vector<int>> board;
        int moves;
        Grid::Cell from, to;
        const char* banner;
    } cases[] = {
        {"out of moves", {{Y, Y, R, Y, _}}, 1, {0, 3}, {0, 4}, "Out of moves!"},
        {"two of a kind left", {{_, _, Y, _, _}, {Y, Y, B, R, R}}, 4, {1, 2}, {0, 2},
         "No more matches are possible!"},
    };
    // The first case leaves Y Y R _ Y with no move to spend. In the second the swap clears three
    // yellows, and one blue and two reds remain: three moves are left, but no kind has the three
    // items a run needs.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto grid = Daily(c.board, c.moves);
        grid->TakeEvents();
        ASSERT_TRUE(grid->Move(c.from, c.to));
        grid->Settle();
        EXPECT_TRUE(grid->IsComplete());
        auto events = grid->TakeEvents();
        ASSERT_NE(testing::Find(events, Grid::EVENT_BANNER), nullptr);
        EXPECT_EQ(testing::Find(events, Grid::EVENT_BANNER)->text, c.banner);
        // The two advances stop at 1.45 s and 1.55 s, on either side of the 1.5 s delay.
        grid->Advance(1.45f);
        EXPECT_EQ(Count(grid->TakeEvents(), Grid::EVENT_PUZZLE_NOT_SOLVED), 0);
        grid->Advance(0.1f);
        EXPECT_EQ(Count(grid->TakeEvents(), Grid::EVENT_PUZZLE_NOT_SOLVED), 1);
        // In the first case {0, 0} still holds a yellow marble, so it is the ended puzzle that
        // refuses the drag, not an empty cell.
        EXPECT_FALSE(grid->BeginDrag({0, 0}));
    }
}

TEST(StackerDailyTest, ThreeScatteredMarblesOfAKindKeepThePuzzleGoing) {
    auto grid = Daily({{Y, _, _, _, _}, {R, _, _, _, _}, {Y, R, B, Y, G}}, 2);
    ASSERT_TRUE(grid->Move({0, 4}, {1, 4}));  // up into the empty cell: falls back
    grid->Settle();
    // Red, blue and green are too few for a run, but the yellows at {2, 0}, {0, 0} and {0, 3} are
    // three, and one move is left.
    EXPECT_FALSE(grid->IsComplete());
    EXPECT_EQ(Count(grid->TakeEvents(), Grid::EVENT_BANNER), 0);
    EXPECT_TRUE(grid->CanDraggingBegin());
}

TEST(StackerDailyTest, MovesGoOneCellUpDownLeftOrRightFromAnItem) {
    const std::vector<std::vector<int>> board = {{Y, _, _, _, _}, {R, _, _, _, _}, {Y, B, Y, _, _}};
    auto grid = Daily(board, 9);
    const struct {
        Grid::Cell from, to;
        bool moves;
    } cases[] = {
        {{0, 0}, {0, 1}, true},   {{0, 0}, {1, 0}, true},  {{1, 0}, {0, 0}, true},
        {{0, 1}, {0, 2}, true},   {{0, 0}, {1, 1}, false}, {{0, 0}, {0, 2}, false},
        {{0, 0}, {0, -1}, false}, {{0, 0}, {0, 0}, false}, {{0, 3}, {0, 4}, false},
        {{0, 1}, {8, 1}, false},
    };
    // Each case gets a fresh board, so an accepted move cannot alter the next case. The refused
    // ones cover a diagonal, two cells, off the board, no movement, an empty start and a row above
    // the top.
    for (const auto& c : cases) {
        auto probe = Daily(board, 9);
        EXPECT_EQ(probe->Move(c.from, c.to), c.moves)
            << c.from.row << "," << c.from.col << " -> " << c.to.row << "," << c.to.col;
        EXPECT_EQ(probe->MovesRemaining(), c.moves ? 8 : 9);
        // Move must leave no drag open, whether it was accepted or refused.
        EXPECT_FALSE(probe->DraggedCell().has_value());
    }
    // A drag over the item's own cell or a far one goes on; letting go ends it.
    ASSERT_TRUE(grid->BeginDrag({0, 0}));
    // Only one drag can be held at a time, even though this cell has an item.
    EXPECT_FALSE(grid->BeginDrag({0, 1}));
    EXPECT_FALSE(grid->DragOnto({0, 0}));
    EXPECT_FALSE(grid->DragOnto({2, 2}));
    EXPECT_TRUE(grid->DraggedCell().has_value());
    grid->EndDrag();
    EXPECT_TRUE(grid->CanDraggingBegin());
}

}  // namespace
}  // namespace daily
