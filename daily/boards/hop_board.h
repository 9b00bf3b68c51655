#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "daily/boards/board_event.h"
#include "daily/boards/delayed_steps.h"
#include "engine/core/random.h"

namespace daily {

// The rules of the 5 x 5 peg-jump board, without a scene: marbles jump over a neighbouring
// marble or coin, in any of the eight directions, onto an empty seat two steps away, and the
// piece jumped over is removed.
//
// Two modes share it. The daily puzzle ("DailyPuzzle.001") starts from a catalogue board and
// is solved when one marble is left; moves can be undone. The minigame ("MiniGame.006") has
// one marble and trails of coins to jump, new trails for a number of rounds, and an extra
// round for every tenth coin.
//
// A scene drives it with a pick at a seat (the player grabs a marble), a drop at a seat (let go
// there), the undo button, and Advance(frame time) for the timed steps; it shows what happened
// from TakeEvents(). Seats are (row, col), row 0 at the top, column 0 at the left.
class HopBoard {
public:
    static constexpr int SIZE = 5;
    static constexpr int START_ROUNDS = 3;
    static constexpr int MIN_RNG_COINS_PER_ROUND = 6;
    static constexpr int MAX_RNG_COINS_PER_ROUND = 10;
    static constexpr int MINIGAME_006_TUTORIAL_FLAG_BIT = 14;
    static constexpr int DAILY_PUZZLE_TUTORIAL_FLAG_BIT = 18;
    static constexpr float STUCK_DELAY = 0.75f;       // banner or clearing after a stuck jump
    static constexpr float NEW_ROUND_DELAY = 1.0f;    // new trail after a cleared one
    static constexpr float GAME_OVER_DELAY = 1.5f;    // level state told after the banner

    // Seat contents.
    static constexpr int SEAT_EMPTY = 0;
    static constexpr int SEAT_MARBLE = 1;
    static constexpr int SEAT_COIN = 2;

    // Event kinds (BoardEvent::kind).
    static constexpr int EVENT_MARBLE_PICKED_UP = 1;  // (row, col); seat sound
    static constexpr int EVENT_MARBLE_RETURNED = 2;   // dropped without a jump; seat sound
    static constexpr int EVENT_MARBLE_JUMPED = 3;     // (row, col) -> (toRow, toCol)
    static constexpr int EVENT_MARBLE_REMOVED = 4;    // the jumped marble at (row, col)
    static constexpr int EVENT_COIN_COLLECTED = 5;    // (row, col); value = coins this visit
    static constexpr int EVENT_ROUND_ADDED = 6;       // value = rounds left; "+1"
    static constexpr int EVENT_ROUNDS_CHANGED = 7;    // value = rounds left
    static constexpr int EVENT_TRAIL_LAID = 8;        // value = coins; text "pop": play it
    static constexpr int EVENT_COIN_VANISHED = 9;     // (row, col) removed without collecting
    static constexpr int EVENT_NOT_ALLOWED = 10;      // the not-allowed sound
    static constexpr int EVENT_BANNER = 11;           // text
    static constexpr int EVENT_TUTORIAL_DONE = 12;    // set the mode's tutorial bit, hide help
    static constexpr int EVENT_TUTORIAL_SHOWN = 13;   // (row, col) of the pointer, or banner
    static constexpr int EVENT_BOARD_RESET = 14;      // undo: show the seats as they are now
    static constexpr int EVENT_PUZZLE_SOLVED = 15;    // SetDailyPuzzleComplete(true)
    static constexpr int EVENT_PUZZLE_NOT_SOLVED = 16;  // SetDailyPuzzleComplete(false)
    static constexpr int EVENT_MINIGAME_COMPLETE = 17;  // SetMinigameComplete()
    static constexpr int EVENT_UI_CLICK = 18;           // the undo button's click

    using Seat = BoardCell;

    // The daily puzzle: a marble on every seat whose bit k = 5 * row + col is set in
    // `marbles`. `tutorialCompleted`: the daily tutorial bit was already set.
    static std::unique_ptr<HopBoard> DailyPuzzle(std::uint32_t marbles, bool tutorialCompleted);
    // The minigame: one marble on a random seat of rows and columns 0, 2, 4 and the first
    // trail. `random` must outlive the board.
    static std::unique_ptr<HopBoard> Minigame(engine::Random& random, bool tutorialCompleted);

    // Timed steps refer to the board, so it stays where it was made.
    HopBoard(const HopBoard&) = delete;
    HopBoard& operator=(const HopBoard&) = delete;

    // ---- input ----------------------------------------------------------------------------
    // Not ended and not clearing a stuck trail.
    bool MoveIsAllowed() const { return !minigameComplete && allowMoves; }
    // Grabs the marble on `seat`: refused while another is held, when moves are not allowed,
    // or when the seat holds no marble.
    bool Pick(Seat seat);
    // Lets go of the held marble over `seat` (none: over no seat). Jumps when `seat` is a legal
    // landing, else the marble goes back. True when it jumped.
    bool Drop(std::optional<Seat> seat);
    bool IsDraggingInProgress() const { return dragging.has_value(); }
    std::optional<Seat> DraggedSeat() const { return dragging; }
    // Pick and drop in one, as a keyboard or a solver moves.
    bool Jump(Seat from, Seat to);
    // Daily puzzle: back to the position before the last move. Clicks in any case.
    void UndoLastMove();
    // The undo button is interactable: daily, not ended, at least one move made.
    bool CanUndo() const;
    // Runs the timed steps due within `seconds` of game time.
    void Advance(float seconds);

    // ---- rules ----------------------------------------------------------------------------
    // The seat between two seats exactly two steps apart in one of the eight directions.
    static std::optional<Seat> GetHoppedSeat(Seat from, Seat to);
    // `to` is empty and the seat between is occupied (marble or coin).
    bool IsLegalJump(Seat from, Seat to) const;
    // Every seat the marble on `from` can land on (the highlights while dragging).
    std::vector<Seat> AvailableSeatTargets(Seat from) const;
    bool IsHopPossible(Seat from) const;
    bool AnyHopPossible() const;
    int GetMarblesRemaining() const;
    // The first marble scanning columns 0..4 and, in each, rows 0..4; none without one.
    std::optional<Seat> GetCurrentMarblePosition() const;

    // ---- state ----------------------------------------------------------------------------
    int At(Seat seat) const;
    // Bit 5 * row + col set for every marble.
    std::uint32_t MarbleMask() const;
    bool IsDailyPuzzle() const { return isDailyPuzzle; }
    bool IsComplete() const { return minigameComplete; }
    int CoinsInPlay() const { return coinsInPlay; }
    int RoundsRemaining() const { return roundsRemaining; }
    int CoinsEarned() const { return coinsEarned; }
    bool TutorialCompleted() const { return tutorialCompleted; }
    std::vector<BoardEvent> TakeEvents();

private:
    HopBoard(bool isDailyPuzzle, engine::Random* random, bool tutorialCompleted);

    static bool OnBoard(Seat seat);
    int& Cell(Seat seat) { return seats[static_cast<std::size_t>(SIZE * seat.row + seat.col)]; }
    void Emit(int kind, Seat at = {}, Seat to = {}, int value = -1, const char* text = "");
    void FirstTouch();
    void MoveCompleted();
    void DailyPuzzleMoveCompleted();
    void MinigameMoveCompleted();
    void CoinCollected();
    void GenerateNewConfig();
    void NewRound();
    void HideCoinsAndReset();
    void InitiateMinigameComplete();

    bool isDailyPuzzle;
    engine::Random* random;
    bool tutorialCompleted;
    bool minigameComplete = false;
    bool allowMoves = true;
    bool firstConfigGenerate = false;
    std::optional<Seat> dragging;
    std::array<int, SIZE * SIZE> seats{};
    int coinsInPlay = 0;
    int roundsRemaining = 0;
    int coinsEarned = 0;
    std::vector<std::uint32_t> snapshots;
    std::vector<BoardEvent> events;
    DelayedSteps delayed;
};

}  // namespace daily
