// The minigame rules that need no scene: the token spin's draw and pacing, the breakout grid's
// coordinates, bookings and creation queue.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "minigames/breakout/breakout_grid.h"
#include "minigames/hub/minigame_token_spin.h"

namespace minigames::test {
namespace {

using breakout::BreakoutGrid;

// The candidates are 1 to 8 in rising order, without the numbers in the history. A repeated number
// is removed once, so {3, 5, 3, 8} leaves five candidates rather than four. Entries outside 1 to 8
// remove nothing: {9, 15, 0, 2} takes out only the 2.
TEST(TokenSpinRules, CandidatesLeaveOutTheLastFourSpinsOnce) {
    struct Case {
        std::array<std::uint8_t, 4> history;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {{3, 5, 3, 8}, {1, 2, 4, 6, 7}},
        {{0, 0, 0, 0}, {1, 2, 3, 4, 5, 6, 7, 8}},
        {{1, 2, 3, 4}, {5, 6, 7, 8}},
        {{8, 8, 8, 8}, {1, 2, 3, 4, 5, 6, 7}},
        {{9, 15, 0, 2}, {1, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        // The casts make the message show numbers, as a `std::uint8_t` would be printed as a
        // character.
        EXPECT_EQ(MinigameTokenSpin::Candidates(c.history), c.expected)
            << int(c.history[0]) << "," << int(c.history[1]) << "," << int(c.history[2]) << ","
            << int(c.history[3]);
    }
}

// The pace is constant from 20 upwards and slows strictly from 20 down to 1. Zero gives the same
// time as 1.
TEST(TokenSpinRules, StepsSlowDownFromFastToTheLandingPace) {
    EXPECT_NEAR(MinigameTokenSpin::StepSeconds(20), 0.064f, 1e-4f);
    EXPECT_NEAR(MinigameTokenSpin::StepSeconds(45), 0.064f, 1e-4f);
    EXPECT_NEAR(MinigameTokenSpin::StepSeconds(1), 0.4655f, 1e-3f);
    EXPECT_NEAR(MinigameTokenSpin::StepSeconds(0), 0.4655f, 1e-3f);
    for (int n = 1; n < 20; ++n) {
        EXPECT_GT(MinigameTokenSpin::StepSeconds(n), MinigameTokenSpin::StepSeconds(n + 1)) << n;
    }
}

// One index stands for a mirrored pair: item 0 on the left and item 1 on the right, in column 5 -
// x. Columns are 0.505 apart and rows 0.28 apart going down, so row 2 lies at 1.56 - 0.56 = 1.00.
TEST(BreakoutGridRules, CellsMapToMirroredWorldPositions) {
    struct Case {
        int x, y;
        float leftX, rightX, worldY;
    };
    const Case cases[] = {
        {0, 0, -1.2625f, 1.2625f, 1.56f},
        {1, 2, -0.7575f, 0.7575f, 1.00f},
        {2, 5, -0.2525f, 0.2525f, 0.16f},
    };
    for (const Case& c : cases) {
        int index = BreakoutGrid::GetIndex(c.x, c.y);
        EXPECT_EQ(BreakoutGrid::GetGridCellLeftX(index), c.x);
        EXPECT_EQ(BreakoutGrid::GetGridCellRightX(index), 5 - c.x);
        EXPECT_EQ(BreakoutGrid::GetGridCellY(index), c.y);
        EXPECT_NEAR(BreakoutGrid::ItemPosition(index, 0).x, c.leftX, 1e-5f);
        EXPECT_NEAR(BreakoutGrid::ItemPosition(index, 1).x, c.rightX, 1e-5f);
        EXPECT_NEAR(BreakoutGrid::ItemPosition(index, 1).y, c.worldY, 1e-5f);
    }
}

TEST(BreakoutGridRules, BookingsCountPairsAndQueueLeftThenRight) {
    BreakoutGrid grid;
    EXPECT_TRUE(grid.ReserveBrick(1, 0));
    EXPECT_FALSE(grid.ReserveCoin(1, 0));  // booked already
    EXPECT_TRUE(grid.ReserveCoin(2, 5));
    // Each booking counts both halves of its pair, so one brick cell gives 2. The refused coin
    // adds nothing.
    EXPECT_EQ(grid.bricksInPlay(), 2);
    EXPECT_EQ(grid.coinsInPlay(), 2);
    int index = -1, phase = -1;
    bool brick = false;
    std::vector<std::tuple<int, int, bool>> order;
    while (grid.NextCreation(index, phase, brick)) order.emplace_back(index, phase, brick);
    // Cell (2, 5) has index 5 * 3 + 2 = 17. Pairs come out in booking order, and the refused coin
    // left no entry.
    const std::vector<std::tuple<int, int, bool>> expected = {
        {1, 0, true}, {1, 1, true}, {17, 0, false}, {17, 1, false}};
    EXPECT_EQ(order, expected);
}

TEST(BreakoutGridRules, RandomCellFallsBackToTheLowestFreeOne) {
    BreakoutGrid grid;
    // Leaves just cells 7 and 11 free.
    for (int i = 0; i < BreakoutGrid::CELLS; ++i) {
        if (i != 7 && i != 11) grid.Book(i);
    }
    int draws = 0;
    // Every draw lands on a booked cell: after ten tries the lowest free cell is taken.
    EXPECT_EQ(grid.GetRandomAvailableIndex([&] { ++draws; return 0; }), 7);
    EXPECT_EQ(draws, 10);
    // A free cell drawn is taken at once.
    EXPECT_EQ(grid.GetRandomAvailableIndex([] { return 11; }), 11);
    grid.Book(7);
    grid.Book(11);
    // With the whole grid booked there is no fallback cell, and the answer is -1.
    EXPECT_EQ(grid.GetRandomAvailableIndex([] { return 3; }), -1);
}

}  // namespace
}  // namespace minigames::test
