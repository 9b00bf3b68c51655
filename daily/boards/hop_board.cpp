/*
 * Holds the board as a flat array indexed by 5 * row + col, and turns picks, drops and undo into
 * seat changes plus queued events. A move starts in Pick, which remembers the held seat; Drop then
 * checks the jump, changes the seats and hands over to MoveCompleted, which decides whether play
 * goes on. Both factories finish the setup before returning, so the first events may already be
 * waiting for TakeEvents. The daily puzzle also keeps a stack of marble masks, from which undo
 * restores the seats.
 */
#include "daily/boards/hop_board.h"

#include <bit>
#include <utility>

namespace daily {

namespace {

// Unit steps as (row, col). Their order is also the order in which AvailableSeatTargets lists its
// seats.
constexpr int DIRECTIONS[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1},
                                  {0, 1},   {1, -1}, {1, 0},  {1, 1}};

}  // namespace

HopBoard::HopBoard(bool isDailyPuzzle, engine::Random* random, bool tutorialCompleted)
    : isDailyPuzzle(isDailyPuzzle), random(random), tutorialCompleted(tutorialCompleted) {}

// The random source is null in this mode, so nothing on the daily path may generate a trail. Bit
// 7, for example, puts a marble at row 1, column 2.
std::unique_ptr<HopBoard> HopBoard::DailyPuzzle(std::uint32_t marbles, bool tutorialCompleted) {
    std::unique_ptr<HopBoard> board(new HopBoard(true, nullptr, tutorialCompleted));
    for (int k = 0; k < SIZE * SIZE; ++k) {
        board->seats[static_cast<std::size_t>(k)] = (marbles >> k) & 1 ? SEAT_MARBLE : SEAT_EMPTY;
    }
    // The starting position is the bottom of the undo stack, which is why CanUndo asks for at
    // least two entries.
    board->snapshots.push_back(board->MarbleMask());
    if (!tutorialCompleted) {
        board->Emit(EVENT_TUTORIAL_SHOWN, {}, {}, -1, "Eliminate all the marbles except one!");
    }
    return board;
}

std::unique_ptr<HopBoard> HopBoard::Minigame(engine::Random& random, bool tutorialCompleted) {
    std::unique_ptr<HopBoard> board(new HopBoard(false, &random, tutorialCompleted));
    const int start = random.Range(0, 9);
    // Maps 0..8 to the nine seats with even coordinates: 5 gives row 2 * 1 and column 2 * 2, seat
    // (2, 4).
    const Seat seat{2 * (start / 3), 2 * (start % 3)};
    board->Cell(seat) = SEAT_MARBLE;
    if (!tutorialCompleted) board->Emit(EVENT_TUTORIAL_SHOWN, seat);
    board->roundsRemaining = START_ROUNDS;
    board->Emit(EVENT_ROUNDS_CHANGED, {}, {}, board->roundsRemaining);
    board->firstConfigGenerate = true;
    // Called directly rather than through NewRound, so the opening trail costs no round. The flag
    // around it leaves "pop" out of the trail's event.
    board->GenerateNewConfig();
    board->firstConfigGenerate = false;
    return board;
}

// ---- input ------------------------------------------------------------------------------

bool HopBoard::Pick(Seat seat) {
    if (dragging || !MoveIsAllowed() || !OnBoard(seat) || At(seat) != SEAT_MARBLE) return false;
    dragging = seat;
    Emit(EVENT_MARBLE_PICKED_UP, seat);
    FirstTouch();
    return true;
}

bool HopBoard::Drop(std::optional<Seat> seat) {
    if (!dragging) return false;
    const Seat from = *dragging;
    // Cleared before the checks, so a refused drop also lets go and the next Pick can succeed.
    dragging.reset();
    // The game may have ended while the marble was held (a timed step); then it only returns.
    if (!seat || !MoveIsAllowed() || !IsLegalJump(from, *seat)) {
        Emit(EVENT_MARBLE_RETURNED, from);
        return false;
    }
    // IsLegalJump has just found this seat, so the optional holds a value.
    const Seat over = *GetHoppedSeat(from, *seat);
    const bool jumpedMarble = At(over) == SEAT_MARBLE;
    Cell(*seat) = SEAT_MARBLE;
    Cell(from) = SEAT_EMPTY;
    Emit(EVENT_MARBLE_JUMPED, from, *seat);
    if (jumpedMarble) {
        Cell(over) = SEAT_EMPTY;
        Emit(EVENT_MARBLE_REMOVED, over);
    } else {
        Cell(over) = SEAT_EMPTY;
        // Counted before CoinCollected, which tests the new total for a multiple of ten.
        ++coinsEarned;
        Emit(EVENT_COIN_COLLECTED, over, {}, coinsEarned);
        CoinCollected();
    }
    // Comes last because it judges the finished position and, in the daily puzzle, records it for
    // undo.
    MoveCompleted();
    return true;
}

bool HopBoard::Jump(Seat from, Seat to) {
    return Pick(from) && Drop(to);
}

void HopBoard::UndoLastMove() {
    if (!isDailyPuzzle) return;
    if (CanUndo()) {
        // The top entry is the current position, so it is dropped and the one below restored.
        // After two moves the stack holds three masks, and one undo leaves two.
        snapshots.pop_back();
        const std::uint32_t mask = snapshots.back();
        for (int k = 0; k < SIZE * SIZE; ++k) {
            seats[static_cast<std::size_t>(k)] = (mask >> k) & 1 ? SEAT_MARBLE : SEAT_EMPTY;
        }
        Emit(EVENT_BOARD_RESET);
    }
    Emit(EVENT_UI_CLICK);
}

bool HopBoard::CanUndo() const {
    return isDailyPuzzle && !minigameComplete && snapshots.size() >= 2;
}

void HopBoard::Advance(float seconds) {
    delayed.Advance(seconds);
}

// ---- rules ------------------------------------------------------------------------------

bool HopBoard::OnBoard(Seat seat) {
    return seat.row >= 0 && seat.row < SIZE && seat.col >= 0 && seat.col < SIZE;
}

std::optional<HopBoard::Seat> HopBoard::GetHoppedSeat(Seat from, Seat to) {
    // From (2, 2) to (0, 4) the differences are -2 and 2, giving (1, 3). A difference of 1, as in
    // a knight's move, is refused.
    const int dr = to.row - from.row, dc = to.col - from.col;
    const bool step = (dr == -2 || dr == 0 || dr == 2) && (dc == -2 || dc == 0 || dc == 2);
    if (!step || (dr == 0 && dc == 0) || !OnBoard(from) || !OnBoard(to)) return std::nullopt;
    return Seat{from.row + dr / 2, from.col + dc / 2};
}

// Does not check that `from` holds a marble; callers such as Pick and AnyHopPossible do that.
bool HopBoard::IsLegalJump(Seat from, Seat to) const {
    const auto over = GetHoppedSeat(from, to);
    return over && At(to) == SEAT_EMPTY && At(*over) != SEAT_EMPTY;
}

std::vector<HopBoard::Seat> HopBoard::AvailableSeatTargets(Seat from) const {
    std::vector<Seat> targets;
    for (const auto& d : DIRECTIONS) {
        const Seat to{from.row + 2 * d[0], from.col + 2 * d[1]};
        if (IsLegalJump(from, to)) targets.push_back(to);
    }
    return targets;
}

bool HopBoard::IsHopPossible(Seat from) const {
    return OnBoard(from) && !AvailableSeatTargets(from).empty();
}

bool HopBoard::AnyHopPossible() const {
    for (int k = 0; k < SIZE * SIZE; ++k) {
        const Seat seat{k / SIZE, k % SIZE};
        if (At(seat) == SEAT_MARBLE && IsHopPossible(seat)) return true;
    }
    return false;
}

int HopBoard::GetMarblesRemaining() const {
    return std::popcount(MarbleMask());
}

std::optional<HopBoard::Seat> HopBoard::GetCurrentMarblePosition() const {
    for (int col = 0; col < SIZE; ++col) {
        for (int row = 0; row < SIZE; ++row) {
            if (At({row, col}) == SEAT_MARBLE) return Seat{row, col};
        }
    }
    return std::nullopt;
}

int HopBoard::At(Seat seat) const {
    // An off-board seat reads as empty, so an empty result does not prove that the seat exists.
    if (!OnBoard(seat)) return SEAT_EMPTY;
    return seats[static_cast<std::size_t>(SIZE * seat.row + seat.col)];
}

// Coins leave their bit clear, so the mask restores a whole board only in the daily puzzle, which
// has none.
std::uint32_t HopBoard::MarbleMask() const {
    std::uint32_t mask = 0;
    for (int k = 0; k < SIZE * SIZE; ++k) {
        if (seats[static_cast<std::size_t>(k)] == SEAT_MARBLE) mask |= 1u << k;
    }
    return mask;
}

std::vector<BoardEvent> HopBoard::TakeEvents() {
    // Leaves the queue empty, so each event is handed out once.
    return std::exchange(events, {});
}

void HopBoard::Emit(int kind, Seat at, Seat to, int value, const char* text) {
    // The values follow the field order of BoardEvent, and omitted seats become (-1, -1). `text`
    // is copied into a string, so it must not be null.
    events.push_back({kind, at.row, at.col, to.row, to.col, value, 0.0f, text});
}

}  // namespace daily
