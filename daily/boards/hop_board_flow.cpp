// The course of a peg-jump game after each jump: the daily puzzle's solved and stuck checks,
// and the minigame's trails, rounds and end.
#include "daily/boards/hop_board.h"

namespace daily {

void HopBoard::FirstTouch() {
    if (tutorialCompleted) return;
    tutorialCompleted = true;
    Emit(EVENT_TUTORIAL_DONE);
}

void HopBoard::MoveCompleted() {
    if (isDailyPuzzle) {
        DailyPuzzleMoveCompleted();
    } else {
        MinigameMoveCompleted();
    }
}

// Solved and stuck are checked only after a move, so a board that starts with one marble or
// with no jump shows nothing until the player tries.
void HopBoard::DailyPuzzleMoveCompleted() {
    if (!minigameComplete) {
        if (GetMarblesRemaining() == 1) {
            minigameComplete = true;
            Emit(EVENT_PUZZLE_SOLVED);
        } else if (!AnyHopPossible()) {
            minigameComplete = true;
            Emit(EVENT_BANNER, {}, {}, -1, "No more moves are possible!");
            delayed.Schedule(STUCK_DELAY, [this] { Emit(EVENT_PUZZLE_NOT_SOLVED); });
        }
    }
    snapshots.push_back(MarbleMask());
}

void HopBoard::MinigameMoveCompleted() {
    if (minigameComplete) return;
    const auto marble = GetCurrentMarblePosition();
    if (coinsInPlay > 0 && marble && IsHopPossible(*marble)) return;  // play goes on
    if (roundsRemaining <= 0) {
        minigameComplete = true;
        if (coinsInPlay == 0) {
            InitiateMinigameComplete();
        } else {
            delayed.Schedule(STUCK_DELAY, [this] {
                Emit(EVENT_NOT_ALLOWED);
                InitiateMinigameComplete();
            });
        }
    } else if (coinsInPlay == 0) {
        allowMoves = true;
        NewRound();
    } else {
        // Stuck with coins left: the trail vanishes, then a new one is laid.
        allowMoves = false;
        delayed.Schedule(STUCK_DELAY, [this] {
            HideCoinsAndReset();
            delayed.Schedule(NEW_ROUND_DELAY, [this] { NewRound(); });
        });
    }
}

void HopBoard::CoinCollected() {
    --coinsInPlay;
    if (coinsEarned % 10 == 0) {
        ++roundsRemaining;
        Emit(EVENT_ROUND_ADDED, {}, {}, roundsRemaining);
    }
}

void HopBoard::NewRound() {
    allowMoves = true;
    --roundsRemaining;
    Emit(EVENT_ROUNDS_CHANGED, {}, {}, roundsRemaining);
    GenerateNewConfig();
}

void HopBoard::HideCoinsAndReset() {
    for (int k = 0; k < SIZE * SIZE; ++k) {
        if (seats[static_cast<std::size_t>(k)] == SEAT_COIN) {
            seats[static_cast<std::size_t>(k)] = SEAT_EMPTY;
            Emit(EVENT_COIN_VANISHED, {k / SIZE, k % SIZE});
        }
    }
    coinsInPlay = 0;
    Emit(EVENT_NOT_ALLOWED);
}

void HopBoard::InitiateMinigameComplete() {
    Emit(EVENT_BANNER, {}, {}, -1, "No rounds left!");
    delayed.Schedule(GAME_OVER_DELAY, [this] { Emit(EVENT_MINIGAME_COMPLETE); });
}

// A trail is the path a virtual marble takes from the real one, jumping one new coin per step;
// the real marble stays, so the player can follow the trail coin after coin. Its first two
// steps lead away from the edge the marble stands on.
void HopBoard::GenerateNewConfig() {
    coinsInPlay = 0;
    const auto start = GetCurrentMarblePosition();
    if (!start) return;
    const int wanted = random->Range(MIN_RNG_COINS_PER_ROUND, MAX_RNG_COINS_PER_ROUND + 1);
    Seat at = *start;
    for (int i = 0; i < wanted; ++i) {
        int onlyDx = 0, onlyDy = 0;  // 0: any
        if (i < 2) {
            if (start->col == 0) {
                onlyDx = 1;
            } else if (start->col == SIZE - 1) {
                onlyDx = -1;
            } else if (start->row == 0) {
                onlyDy = 1;
            } else if (start->row == SIZE - 1) {
                onlyDy = -1;
            }
        }
        std::vector<Seat> candidates;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if ((dx == 0 && dy == 0) || (onlyDx != 0 && dx != onlyDx) ||
                    (onlyDy != 0 && dy != onlyDy)) {
                    continue;
                }
                const Seat over{at.row + dy, at.col + dx}, to{at.row + 2 * dy, at.col + 2 * dx};
                if (OnBoard(over) && OnBoard(to) && At(over) == SEAT_EMPTY && At(to) != SEAT_COIN) {
                    candidates.push_back(over);
                }
            }
        }
        if (candidates.empty()) break;
        const Seat coin = candidates[static_cast<std::size_t>(
            random->Range(0, static_cast<int>(candidates.size())))];
        Cell(coin) = SEAT_COIN;
        ++coinsInPlay;
        at = {2 * coin.row - at.row, 2 * coin.col - at.col};
    }
    Emit(EVENT_TRAIL_LAID, {}, {}, coinsInPlay, firstConfigGenerate ? "" : "pop");
}

}  // namespace daily
