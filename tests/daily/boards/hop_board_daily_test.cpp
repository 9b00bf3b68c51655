// The peg-jump board as the daily puzzle: legal jumps, the one-marble goal, the stuck end and
// undo.
#include <gtest/gtest.h>

#include "daily/boards/hop_board.h"
#include "tests/daily/boards/board_events.h"

namespace daily {
namespace {

using testing::Count;
using testing::Mask;
using Seat = HopBoard::Seat;

TEST(HopBoardDailyTest, JumpsGoTwoSeatsOverAnOccupiedSeatOntoAnEmptyOne) {
    // Marbles at (2,2) and around it; (0,0), (0,4), (4,4) and (2,4) empty.
    const auto board =
        HopBoard::DailyPuzzle(Mask({{2, 2}, {1, 1}, {1, 3}, {3, 3}, {2, 3}, {2, 0}, {0, 2}}), true);
    // Each refused case breaks the rule its text names, so a failure points to the missing check.
    // The jumped seat lies halfway: from (2,2) to (0,0) it is (1,1).
    const struct {
        Seat from, to;
        bool legal;
        const char* why;
    } cases[] = {
        {{2, 2}, {0, 0}, true, "diagonal up-left over (1,1)"},
        {{2, 2}, {0, 4}, true, "diagonal up-right over (1,3)"},
        {{2, 2}, {4, 4}, true, "diagonal down-right over (3,3)"},
        {{2, 2}, {2, 4}, true, "right over (2,3)"},
        {{2, 2}, {4, 0}, false, "over the empty (3,1)"},
        {{2, 2}, {2, 0}, false, "onto the marble at (2,0)"},
        {{2, 2}, {0, 2}, false, "onto the marble at (0,2), over the empty (1,2)"},
        {{2, 2}, {2, 3}, false, "one step"},
        {{2, 2}, {0, 3}, false, "a knight's move"},
        {{2, 2}, {2, 2}, false, "nowhere"},
        {{2, 3}, {2, 5}, false, "off the board"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(board->IsLegalJump(c.from, c.to), c.legal);
        // The list of targets must agree with IsLegalJump case by case. Expecting exactly one
        // entry for a legal jump also catches duplicates.
        const auto targets = board->AvailableSeatTargets(c.from);
        EXPECT_EQ(std::count(targets.begin(), targets.end(), c.to), c.legal ? 1 : 0);
    }
    // Of the eight directions from (2,2), up and left end on marbles, down and down-left pass over
    // empty seats, and four remain.
    EXPECT_EQ(board->AvailableSeatTargets({2, 2}).size(), 4u);
    EXPECT_FALSE(board->Jump({2, 2}, {2, 0}));
    EXPECT_EQ(board->MarbleMask(), Mask({{2, 2}, {1, 1}, {1, 3}, {3, 3}, {2, 3}, {2, 0}, {0, 2}}));
    // Taking the events also empties the list, so each later count covers what happened since the
    // last call. The refused jump reports its marble as returned and leaves the mask as it was.
    const auto events = board->TakeEvents();
    EXPECT_EQ(Count(events, HopBoard::EVENT_MARBLE_RETURNED), 1);

    ASSERT_TRUE(board->Jump({2, 2}, {0, 0}));
    EXPECT_EQ(board->At({1, 1}), HopBoard::SEAT_EMPTY);
    EXPECT_EQ(board->At({0, 0}), HopBoard::SEAT_MARBLE);
    EXPECT_EQ(board->At({2, 2}), HopBoard::SEAT_EMPTY);
    const auto jumped = board->TakeEvents();
    ASSERT_EQ(Count(jumped, HopBoard::EVENT_MARBLE_REMOVED), 1);
    EXPECT_EQ(testing::Find(jumped, HopBoard::EVENT_MARBLE_REMOVED)->row, 1);
}

TEST(HopBoardDailyTest, DragsNeedAMarbleAndOneAtATime) {
    // With false the tutorial is shown at the start; the boards made with true report no events
    // until something is done.
    const auto board = HopBoard::DailyPuzzle(Mask({{0, 0}, {0, 1}, {4, 4}}), false);
    EXPECT_EQ(Count(board->TakeEvents(), HopBoard::EVENT_TUTORIAL_SHOWN), 1);
    EXPECT_FALSE(board->Pick({0, 2}));  // empty seat
    ASSERT_TRUE(board->Pick({0, 0}));
    EXPECT_FALSE(board->Pick({0, 1}));  // one drag at a time
    const auto picked = board->TakeEvents();
    EXPECT_EQ(Count(picked, HopBoard::EVENT_MARBLE_PICKED_UP), 1);
    // The tutorial ends with the first successful pick, before a jump has been made.
    EXPECT_EQ(Count(picked, HopBoard::EVENT_TUTORIAL_DONE), 1);
    // Seat (1,1) is one diagonal step away and no jump. The failed drop ends the drag, so the same
    // marble can be picked up again.
    EXPECT_FALSE(board->Drop(Seat{1, 1}));  // not a landing: back with the seat sound
    EXPECT_EQ(Count(board->TakeEvents(), HopBoard::EVENT_MARBLE_RETURNED), 1);
    ASSERT_TRUE(board->Pick({0, 0}));
    // No seat at all, as when the marble is let go off the board, also puts it back.
    EXPECT_FALSE(board->Drop(std::nullopt));
    EXPECT_EQ(board->MarbleMask(), Mask({{0, 0}, {0, 1}, {4, 4}}));
    // Drags that came to nothing leave no step to undo.
    EXPECT_FALSE(board->CanUndo());
    ASSERT_TRUE(board->Jump({0, 0}, {0, 2}));
    EXPECT_TRUE(board->TutorialCompleted());
    EXPECT_EQ(Count(board->TakeEvents(), HopBoard::EVENT_TUTORIAL_DONE), 0) << "only once";
}

TEST(HopBoardDailyTest, OneMarbleLeftSolvesThePuzzleAtOnce) {
    // The first jump passes over (0,1) to (0,2) and the second over (1,2) to (2,2), which leaves
    // one marble.
    const auto board = HopBoard::DailyPuzzle(Mask({{0, 0}, {0, 1}, {1, 2}}), true);
    ASSERT_TRUE(board->Jump({0, 0}, {0, 2}));
    EXPECT_FALSE(board->IsComplete());
    EXPECT_TRUE(board->CanUndo());
    ASSERT_TRUE(board->Jump({0, 2}, {2, 2}));
    EXPECT_TRUE(board->IsComplete());
    EXPECT_EQ(Count(board->TakeEvents(), HopBoard::EVENT_PUZZLE_SOLVED), 1);
    EXPECT_FALSE(board->CanUndo()) << "no undo after the end";
    EXPECT_FALSE(board->Pick({2, 2}));
    board->UndoLastMove();
    EXPECT_EQ(board->GetMarblesRemaining(), 1);
    // Lets far more time pass than the unsolved ending takes, to show that no such ending was
    // scheduled beside the solved one.
    board->Advance(10);
    EXPECT_EQ(Count(board->TakeEvents(), HopBoard::EVENT_PUZZLE_NOT_SOLVED), 0);
}

TEST(HopBoardDailyTest, NoJumpLeftShowsTheBannerAndEndsUnsolvedLater) {
    // After the jump over (0,1) the marbles at (0,2) and (4,4) have no neighbour to jump, so two
    // are left and the game is stuck.
    const auto board = HopBoard::DailyPuzzle(Mask({{0, 0}, {0, 1}, {4, 4}}), true);
    ASSERT_TRUE(board->Jump({0, 0}, {0, 2}));
    EXPECT_TRUE(board->IsComplete());
    const auto events = board->TakeEvents();
    ASSERT_EQ(Count(events, HopBoard::EVENT_BANNER), 1);
    EXPECT_EQ(testing::Find(events, HopBoard::EVENT_BANNER)->text, "No more moves are possible!");
    // The board counts as complete at once, but the unsolved event waits: it is absent at 0.7 and
    // there at 0.76, the sum of the two advances.
    board->Advance(0.7f);
    EXPECT_EQ(Count(board->TakeEvents(), HopBoard::EVENT_PUZZLE_NOT_SOLVED), 0);
    board->Advance(0.06f);
    EXPECT_EQ(Count(board->TakeEvents(), HopBoard::EVENT_PUZZLE_NOT_SOLVED), 1);
}

TEST(HopBoardDailyTest, BoardsThatStartFinishedShowNothingUntilAMove) {
    // A single marble, two marbles far apart and an empty board all have no jump. The end is
    // looked for after a move, so these starts report neither a banner nor an ending, even after
    // five seconds.
    for (std::uint32_t mask : {Mask({{2, 2}}), Mask({{0, 0}, {4, 4}}), 0u}) {
        const auto board = HopBoard::DailyPuzzle(mask, true);
        board->Advance(5);
        EXPECT_FALSE(board->IsComplete());
        EXPECT_TRUE(board->TakeEvents().empty());
    }
}

TEST(HopBoardDailyTest, UndoStepsBackOneMoveAtATimeAndAlwaysClicks) {
    // Two jumps take the six marbles to four. The pair at (4,4) and (4,3) is untouched by them and
    // serves the last jump after the undos.
    const std::uint32_t start = Mask({{0, 0}, {0, 1}, {1, 2}, {3, 2}, {4, 4}, {4, 3}});
    const auto board = HopBoard::DailyPuzzle(start, true);
    // The click sounds even with nothing to undo, while the reset event comes only when a position
    // is really restored.
    board->UndoLastMove();  // only the starting snapshot: nothing changes
    auto events = board->TakeEvents();
    EXPECT_EQ(Count(events, HopBoard::EVENT_UI_CLICK), 1);
    EXPECT_EQ(Count(events, HopBoard::EVENT_BOARD_RESET), 0);
    EXPECT_EQ(board->MarbleMask(), start);

    ASSERT_TRUE(board->Jump({0, 0}, {0, 2}));
    // Kept to show that the first undo goes back one jump, not straight to the start.
    const std::uint32_t afterOne = board->MarbleMask();
    ASSERT_TRUE(board->Jump({0, 2}, {2, 2}));
    EXPECT_EQ(board->GetMarblesRemaining(), 4);
    board->UndoLastMove();
    EXPECT_EQ(board->MarbleMask(), afterOne);
    board->UndoLastMove();
    EXPECT_EQ(board->MarbleMask(), start);
    EXPECT_FALSE(board->CanUndo());
    events = board->TakeEvents();
    EXPECT_EQ(Count(events, HopBoard::EVENT_UI_CLICK), 2);
    EXPECT_EQ(Count(events, HopBoard::EVENT_BOARD_RESET), 2);
    // Play goes on from the restored position.
    EXPECT_TRUE(board->Jump({4, 4}, {4, 2}));
}

}  // namespace
}  // namespace daily
