// The peg-jump board as minigame 6: trails of coins, rounds, the extra round for every tenth
// coin, clearing a stuck trail and the end of the game.
#include <gtest/gtest.h>

#include <set>

#include "daily/boards/hop_board.h"
#include "tests/daily/boards/board_events.h"

namespace daily {
namespace {

using testing::Count;
using Seat = HopBoard::Seat;

// Plays the peg-jump minigame on boards built from fixed seeds and compares its counters with what
// lies on the seats and with the events it queues. CoinSeats scans all 25 seats, so the coin count
// is checked without relying on CoinsInPlay. TakeEvents empties the queue, so each test takes the
// setup events before the steps it counts. Time moves only through Advance, which lets the tests
// stop just before and just after a delay ends.
int CoinSeats(const HopBoard& board) {
    int coins = 0;
    for (int k = 0; k < 25; ++k) coins += board.At({k / 5, k % 5}) == HopBoard::SEAT_COIN;
    return coins;
}

TEST(HopBoardMinigameTest, StartsWithOneMarbleOnAnEvenSeatAndATrailLeadingAway) {
    // Holds starts as 5 * row + col, so {2, 4} becomes 14. Even rows and even columns give 3 * 3 =
    // 9 possible values.
    std::set<int> starts;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random random(seed);
        const auto board = HopBoard::Minigame(random, true);
        const Seat start = *board->GetCurrentMarblePosition();
        starts.insert(5 * start.row + start.col);
        EXPECT_EQ(board->GetMarblesRemaining(), 1);
        // The sum is 0 only when both row and column are even: {2, 4} passes, while {1, 2} gives
        // 1.
        EXPECT_EQ(start.row % 2 + start.col % 2, 0);
        EXPECT_EQ(board->RoundsRemaining(), HopBoard::START_ROUNDS);
        EXPECT_GE(board->CoinsInPlay(), 1);
        EXPECT_LE(board->CoinsInPlay(), HopBoard::MAX_RNG_COINS_PER_ROUND);
        EXPECT_EQ(CoinSeats(*board), board->CoinsInPlay());
        const auto events = board->TakeEvents();
        const auto* trail = testing::Find(events, HopBoard::EVENT_TRAIL_LAID);
        ASSERT_NE(trail, nullptr);
        EXPECT_EQ(trail->text, "") << "the first trail makes no sound";
        // The first two steps lead away from the edge the marble starts on, so a coin lies
        // next to it on that side (later steps may put more coins around it).
        std::vector<Seat> firstCoins;
        for (const auto& d : {std::pair{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1},
                              {1, 0}, {1, 1}}) {
            const Seat s{start.row + d.first, start.col + d.second};
            // For a start on an edge this also asks for seats outside the board, such as {-1, -1}
            // from {0, 0}, so At has to accept them and must not report a coin there.
            if (board->At(s) == HopBoard::SEAT_COIN) firstCoins.push_back(s);
        }
        ASSERT_FALSE(firstCoins.empty());
        // Columns are tested before rows, so a corner such as {0, 0} is checked for a coin in
        // column 1 only. The middle start {2, 2} matches no branch and needs just some
        // neighbouring coin.
        if (start.col == 0) {
            EXPECT_TRUE(std::any_of(firstCoins.begin(), firstCoins.end(),
                                    [](const Seat& s) { return s.col == 1; }));
        } else if (start.col == 4) {
            EXPECT_TRUE(std::any_of(firstCoins.begin(), firstCoins.end(),
                                    [](const Seat& s) { return s.col == 3; }));
        } else if (start.row == 0) {
            EXPECT_TRUE(std::any_of(firstCoins.begin(), firstCoins.end(),
                                    [](const Seat& s) { return s.row == 1; }));
        } else if (start.row == 4) {
            EXPECT_TRUE(std::any_of(firstCoins.begin(), firstCoins.end(),
                                    [](const Seat& s) { return s.row == 3; }));
        }
    }
    EXPECT_EQ(starts.size(), 9u) << "every even seat is a start";
}

// Plays whole games by always taking the first offered jump, and checks what must hold at
// every step: coins on the board match the count, a round is added for every tenth coin, a
// trail is laid for every round used, a stuck trail vanishes after 0.75 s and the next comes
// 1 s later, and the game ends once, 1.5 s after "No rounds left!".
TEST(HopBoardMinigameTest, WholeGamesKeepTheirCountsAndTimings) {
    // Summed over all seeds, to prove at the end that the rarer branches really ran.
    int stuckTrails = 0, extraRounds = 0;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random random(seed);
        const auto board = HopBoard::Minigame(random, true);
        board->TakeEvents();
        // Trails start at 1 because the event of the first trail was thrown away with the setup
        // events.
        int trails = 1, roundsUsed = 0, roundsAdded = 0, ends = 0, steps = 0;
        // A simulated clock: it has to grow by the same amount as each Advance below, or the
        // banner delay checked at the end would be wrong.
        float bannerAt = -1, now = 0;
        // The step limit keeps a game that never ends from hanging the test; the check for exactly
        // one end then fails instead.
        while (ends == 0 && ++steps < 2000) {
            const Seat marble = *board->GetCurrentMarblePosition();
            const auto targets = board->AvailableSeatTargets(marble);
            const int coinsBefore = board->CoinsEarned();
            if (board->MoveIsAllowed() && !targets.empty()) {
                ASSERT_TRUE(board->Jump(marble, targets.front()));
                EXPECT_EQ(board->CoinsEarned(), coinsBefore + 1);
            } else {
                // Also reached while a finished game waits for its end event. A jump onto the
                // marble's own seat must be refused in either case.
                EXPECT_FALSE(board->Jump(marble, marble));
            }
            // Read straight after the jump, before time moves: moves are blocked although the game
            // is not over, which is how a stuck trail shows itself.
            bool stuck = !board->MoveIsAllowed() && !board->IsComplete();
            auto events = board->TakeEvents();
            if (stuck) {
                ++stuckTrails;
                board->Advance(0.74f);
                EXPECT_EQ(Count(board->TakeEvents(), HopBoard::EVENT_COIN_VANISHED), 0);
                // Brings the wait to 0.76 s, just past the 0.75 s at which the coins vanish.
                board->Advance(0.02f);
                auto cleared = board->TakeEvents();
                EXPECT_GE(Count(cleared, HopBoard::EVENT_COIN_VANISHED), 1);
                EXPECT_EQ(Count(cleared, HopBoard::EVENT_NOT_ALLOWED), 1);
                EXPECT_EQ(board->CoinsInPlay(), 0);
                // Counted from the clearing at 0.75 s, this reaches 0.98 s of the one second
                // pause, so no trail may be there yet. The next 0.02 s completes it.
                board->Advance(0.97f);
                EXPECT_EQ(Count(board->TakeEvents(), HopBoard::EVENT_TRAIL_LAID), 0);
                board->Advance(0.02f);
                const auto next = board->TakeEvents();
                // Joined to the jump's events so that the tally below also sees the new trail.
                events.insert(events.end(), next.begin(), next.end());
                EXPECT_TRUE(board->MoveIsAllowed());
                // The four advances above: 0.74 + 0.02 + 0.97 + 0.02.
                now += 1.75f;
            }
            for (const BoardEvent& e : events) {
                if (e.kind == HopBoard::EVENT_TRAIL_LAID) {
                    ++trails;
                    EXPECT_EQ(e.text, "pop");
                }
                if (e.kind == HopBoard::EVENT_ROUND_ADDED) {
                    ++roundsAdded;
                    // Holds because events are taken after every jump and a jump earns one coin,
                    // so the count is still the one that brought the round, such as 10 or 20.
                    EXPECT_EQ(board->CoinsEarned() % 10, 0);
                }
                if (e.kind == HopBoard::EVENT_ROUNDS_CHANGED) ++roundsUsed;
                if (e.kind == HopBoard::EVENT_BANNER) {
                    EXPECT_EQ(e.text, "No rounds left!");
                    bannerAt = now;
                }
                if (e.kind == HopBoard::EVENT_MINIGAME_COMPLETE) ++ends;
            }
            EXPECT_EQ(CoinSeats(*board), board->CoinsInPlay());
            EXPECT_GE(board->RoundsRemaining(), 0);
            if (board->IsComplete() && ends == 0) {
                // Small steps let the end be timed to within 0.05 s.
                board->Advance(0.05f);
                now += 0.05f;
            }
        }
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(roundsAdded, board->CoinsEarned() / 10);
        EXPECT_EQ(trails, 1 + roundsUsed);
        // The game may end only when the starting rounds and all the added ones are spent.
        EXPECT_EQ(roundsUsed, HopBoard::START_ROUNDS + roundsAdded);
        EXPECT_GE(now - bannerAt, 1.45f);
        // The end can be noticed one 0.05 s step late; the further 0.75 s of slack is as long as
        // the wait before a stuck trail vanishes.
        EXPECT_LE(now - bannerAt, 1.55f + 0.75f);
        extraRounds += roundsAdded;
    }
    EXPECT_GT(stuckTrails, 0) << "no game got stuck: the stuck path went untested";
    EXPECT_GT(extraRounds, 0) << "no game reached ten coins";
}

TEST(HopBoardMinigameTest, UndoDoesNothingInTheMinigame) {
    engine::Random random(7);
    const auto board = HopBoard::Minigame(random, false);
    const auto events = board->TakeEvents();
    ASSERT_EQ(Count(events, HopBoard::EVENT_TUTORIAL_SHOWN), 1);
    // The tutorial event carries the marble's row, so it must agree with the start that the seed
    // gave.
    EXPECT_EQ(testing::Find(events, HopBoard::EVENT_TUTORIAL_SHOWN)->row,
              board->GetCurrentMarblePosition()->row);
    const Seat marble = *board->GetCurrentMarblePosition();
    ASSERT_TRUE(board->Jump(marble, board->AvailableSeatTargets(marble).front()));
    // Taken after the jump, so an undo that put the marble back would change it.
    const auto mask = board->MarbleMask();
    board->UndoLastMove();
    EXPECT_EQ(board->MarbleMask(), mask);
    EXPECT_FALSE(board->CanUndo());
    EXPECT_EQ(Count(board->TakeEvents(), HopBoard::EVENT_UI_CLICK), 0);
}

}  // namespace
}  // namespace daily
