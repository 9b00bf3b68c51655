// The stacker as minigame 7: runs of four and crossing runs, missiles and their block, jewels'
// extra moves, coins, refills, the tutorial board and the end of the game.
#include <gtest/gtest.h>

#include <set>

#include "daily/boards/stacker_grid.h"
#include "tests/daily/boards/board_events.h"

namespace daily {
namespace {

using testing::Count;
using Grid = StackerGrid;
// Checks the refilling stacker on full boards of 8 rows by 5 columns. Board supplies a filling
// without runs, each case lays its own items over it, and MinigameFrom starts from exactly that.
// RunPass makes a single round of clearing and refilling, so its events can be compared cell by
// cell, while Settle goes on until nothing moves and may also clear runs formed by refills.
// Refills are random, so tests that settle check totals and fullness rather than exact items.
constexpr int ROWS = 8, COLS = 5;
constexpr int Y = Grid::ITEM_YELLOW_MARBLE, G = Grid::ITEM_GREEN_MARBLE, C = Grid::ITEM_COIN,
              J = Grid::ITEM_JEWEL, M = Grid::ITEM_MISSILE;

// A full board without a run: marble kind (row + 2 col) mod 4, with `changes` on top.
std::vector<int> Board(std::initializer_list<std::pair<Grid::Cell, int>> changes) {
    std::vector<int> kinds;
    // A step up changes the kind by 1 and a step sideways by 2, modulo 4, so no two touching cells
    // are alike. Row 0 reads 0, 2, 0, 2, 0 and column 0 starts 0, 1, 2, 3.
    for (int row = 0; row < ROWS; ++row)
        for (int col = 0; col < COLS; ++col) kinds.push_back((row + 2 * col) % 4);
    // Applied last, so a change replaces the pattern. The caller has to make sure it forms no run
    // with untouched neighbours, unless that is wanted.
    for (const auto& [cell, kind] : changes) kinds[cell.row * COLS + cell.col] = kind;
    return kinds;
}

// A set hides an item reported twice, so tests for single clearing also compare the number of
// events.
std::set<std::pair<int, int>> Cleared(const std::vector<BoardEvent>& events) {
    std::set<std::pair<int, int>> cells;
    for (const BoardEvent& e : events)
        if (e.kind == Grid::EVENT_ITEM_CLEARED) cells.insert({e.row, e.col});
    return cells;
}

TEST(StackerMinigameTest, RunsClearEveryItemOnceAndCountOncePerLine) {
    // The pattern has kind 0 at {0, 0} and {0, 4}. The four in a row therefore puts green at {0,
    // 4} to stop the run there, and the L uses the untouched {0, 0} as its corner.
    const struct {
        const char* name;
        std::vector<int> board;
        std::set<std::pair<int, int>> cleared;
    } cases[] = {
        {"no run", Board({}), {}},
        {"four in a row", Board({{{0, 0}, Y}, {{0, 1}, Y}, {{0, 2}, Y}, {{0, 3}, Y}, {{0, 4}, G}}),
         {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
        {"an L of five", Board({{{0, 1}, Y}, {{0, 2}, Y}, {{1, 0}, Y}, {{2, 0}, Y}, {{0, 3}, 2}}),
         {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0}}},
        {"a T of five", Board({{{3, 0}, C}, {{3, 1}, C}, {{3, 2}, C}, {{4, 1}, C}, {{5, 1}, C}}),
         {{3, 0}, {3, 1}, {3, 2}, {4, 1}, {5, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Random random(3);
        auto grid = Grid::MinigameFrom(ROWS, COLS, random, c.board, 5);
        grid->TakeEvents();
        // One pass only: Settle could add clears from runs that the refill happens to form.
        grid->RunPass();
        const auto events = grid->TakeEvents();
        EXPECT_EQ(Cleared(events), c.cleared);
        // The corner of the L lies in both lines, yet must be cleared once: five events, not six.
        EXPECT_EQ(Count(events, Grid::EVENT_ITEM_CLEARED), static_cast<int>(c.cleared.size()));
        // The refill brings the board back to full.
        EXPECT_EQ(Count(events, Grid::EVENT_ITEM_CREATED), static_cast<int>(c.cleared.size()));
        for (int k = 0; k < ROWS * COLS; ++k) EXPECT_NE(grid->At({k / COLS, k % COLS}), -1);
    }
}

TEST(StackerMinigameTest, CornerMissilesBlowUpTheirBlockOnTheGridWithItsJewelsAndCoins) {
    engine::Random random(5);
    auto grid = Grid::MinigameFrom(
        ROWS, COLS, random,
        Board({{{0, 0}, M}, {{0, 1}, M}, {{0, 2}, M}, {{1, 0}, J}, {{1, 3}, J}, {{1, 1}, C}}), 5);
    grid->TakeEvents();
    grid->RunPass();
    const auto events = grid->TakeEvents();
    // Three missiles reach one cell beyond their run. From row 0, columns 0 to 2, that is rows -1
    // to 1 and columns -1 to 3, cut at the edges to 2 * 4 = 8 cells.
    std::set<std::pair<int, int>> block;
    for (int row = 0; row <= 1; ++row)
        for (int col = 0; col <= 3; ++col) block.insert({row, col});
    EXPECT_EQ(Cleared(events), block);
    for (const BoardEvent& e : events) {
        if (e.kind == Grid::EVENT_ITEM_CLEARED) {
            // For a cleared item toRow is no position but a mark, 1 when an explosion took it.
            EXPECT_EQ(e.toRow, 1) << "exploded";
        }
    }
    EXPECT_EQ(grid->MovesRemaining(), 5 + 4);
    const auto* added = testing::Find(events, Grid::EVENT_MOVES_ADDED);
    ASSERT_NE(added, nullptr);
    // The two jewels in the block are reported together as 4 moves, matching 5 + 4 above.
    EXPECT_EQ(added->value, 4);
    EXPECT_EQ(Count(events, Grid::EVENT_COIN_EARNED), 1);
    EXPECT_EQ(Count(events, Grid::EVENT_EXPLOSION_SOUND), 1);
    // Once for both jewels: sounds are played per pass, not per item.
    EXPECT_EQ(Count(events, Grid::EVENT_JEWEL_SOUND), 1);
    EXPECT_EQ(Count(events, Grid::EVENT_COIN_SOUND), 1);
    EXPECT_EQ(Count(events, Grid::EVENT_MATCH_SOUND), 0) << "no marble was cleared by a run";
}

TEST(StackerMinigameTest, FourMissilesInAColumnClearAFiveByEightBlock) {
    engine::Random random(5);
    auto grid = Grid::MinigameFrom(
        ROWS, COLS, random, Board({{{2, 2}, M}, {{3, 2}, M}, {{4, 2}, M}, {{5, 2}, M}}), 5);
    grid->TakeEvents();
    grid->RunPass();
    // Four missiles reach two cells beyond their run: column 2 gives columns 0 to 4, rows 2 to 5
    // give rows 0 to 7, which is the whole board of 40.
    std::set<std::pair<int, int>> block;  // columns 0..4, rows 0..7: every cell there is
    for (int row = 0; row < ROWS; ++row)
        for (int col = 0; col < COLS; ++col) block.insert({row, col});
    EXPECT_EQ(Cleared(grid->TakeEvents()), block);
}

TEST(StackerMinigameTest, TutorialAllowsOnlyTheMiddleSwapThenRefillsEverything) {
    engine::Random random(11);
    auto grid = Grid::Minigame(ROWS, COLS, random, false);
    EXPECT_EQ(grid->MovesRemaining(), 21);
    EXPECT_EQ(Count(grid->TakeEvents(), Grid::EVENT_TUTORIAL_SHOWN), 1);
    // The tutorial board must hold no run of its own, or it would change before the player acts.
    EXPECT_FALSE(grid->IsSettling());
    for (int row = 0; row <= 1; ++row) {
        for (int col = 1; col <= 3; ++col) {
            // Tries every direction from six cells on one board, so a refused move must leave the
            // board as it was. Only the swap between {0, 2} and {1, 2} is left out, in both
            // directions.
            for (const auto& d : {std::pair{0, 1}, {0, -1}, {1, 0}, {-1, 0}}) {
                const Grid::Cell from{row, col}, to{row + d.first, col + d.second};
                if (from == Grid::Cell{0, 2} && to == Grid::Cell{1, 2}) continue;
                if (from == Grid::Cell{1, 2} && to == Grid::Cell{0, 2}) continue;
                EXPECT_FALSE(grid->Move(from, to)) << row << "," << col;
            }
        }
    }
    ASSERT_TRUE(grid->Move({1, 2}, {0, 2}));
    grid->Settle();
    EXPECT_EQ(grid->MovesRemaining(), 20);
    EXPECT_TRUE(grid->TutorialCompleted());
    const auto events = grid->TakeEvents();
    EXPECT_EQ(Count(events, Grid::EVENT_TUTORIAL_DONE), 1);
    // A lower bound, because refills can form more runs that Settle clears too.
    EXPECT_GE(Count(events, Grid::EVENT_ITEM_CLEARED), 6);
    for (int k = 0; k < ROWS * COLS; ++k) EXPECT_NE(grid->At({k / COLS, k % COLS}), -1);
}

TEST(StackerMinigameTest, LastMoveEndsTheGameAfterTheBanner) {
    engine::Random random(2);
    auto grid = Grid::MinigameFrom(ROWS, COLS, random, Board({}), 1);
    grid->Settle();
    // Swaps kinds 3 and 1 in the top row, giving 1, 3, 3, 1, 3. No run forms, so nothing can add a
    // move and the only one is spent.
    ASSERT_TRUE(grid->Move({7, 0}, {7, 1}));
    grid->Settle();
    EXPECT_TRUE(grid->IsComplete());
    auto events = grid->TakeEvents();
    ASSERT_NE(testing::Find(events, Grid::EVENT_BANNER), nullptr);
    EXPECT_EQ(testing::Find(events, Grid::EVENT_BANNER)->text, "Out of moves!");
    grid->Advance(1.4f);
    EXPECT_EQ(Count(grid->TakeEvents(), Grid::EVENT_MINIGAME_COMPLETE), 0);
    // Reaches 1.6 s after the banner, where 1.4 s was still too early.
    grid->Advance(0.2f);
    EXPECT_EQ(Count(grid->TakeEvents(), Grid::EVENT_MINIGAME_COMPLETE), 1);
}

TEST(StackerMinigameTest, RandomItemsFollowTheSpawnChances) {
    int counts[7] = {};
    int total = 0;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        engine::Random random(seed);
        auto grid = Grid::Minigame(ROWS, COLS, random, true);
        // Taken before Settle, so only the items of the opening board are counted and no refills.
        for (const BoardEvent& e : grid->TakeEvents()) {
            if (e.kind != Grid::EVENT_ITEM_CREATED) continue;
            ++counts[e.value];
            ++total;
        }
        grid->Settle();  // whatever the random board holds settles
        EXPECT_FALSE(grid->IsSettling());
    }
    // One creation event per cell: 200 * 40 = 8000 samples.
    ASSERT_EQ(total, 200 * ROWS * COLS);
    const double expected[7] = {0.1575, 0.1575, 0.1575, 0.1575, 0.25, 0.07, 0.05};
    for (int kind = 0; kind < 7; ++kind) {
        // With 8000 samples the largest share, 0.25, has a standard deviation of about 0.005, so
        // 0.02 allows some four of them. The seeds are fixed, so the outcome does not vary between
        // runs.
        EXPECT_NEAR(counts[kind] / double(total), expected[kind], 0.02) << "kind " << kind;
    }
}

}  // namespace
}  // namespace daily
