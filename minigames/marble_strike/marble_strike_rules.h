#pragma once

#include <array>
#include <deque>

#include "engine/core/vec.h"

namespace engine {
class Random;
}

namespace minigames::marble_strike {

// The bookkeeping of the marble strike (minigame 2) without any scene: the nine cells of the
// left half mirrored onto the right, the coin pairs booked for a round and the queue that makes
// them, the jewel pairs on the cells left over, the rounds with their missiles and carrier
// speed, and the marbles.
class MarbleStrikeRules {
public:
    static constexpr int NUM_CELLS = 9;
    static constexpr int COIN_PAIRS_PER_ROUND = 6;
    static constexpr int JEWEL_PAIRS = 3;
    static constexpr int NUM_MISSILES = 3;
    static constexpr int INITIAL_NUMBER_OF_BALLS = 3;
    static constexpr float MISSILE_SPEED_INCREMENT = 0.2f;
    static constexpr float MIN_CARRIER_SPEED = 1.0f, MAX_CARRIER_SPEED = 5.0f;
    static constexpr int RIGHT_COIN_NEXT = 1000;  // a queue entry at or above: its right coin

    // World position of a cell: (s (0.38 (i mod 3) - 0.95), 2.685 - 0.76 (i div 3)), s = +1 on
    // the left side and -1 on the right.
    static engine::Vec2 GetPositionFromIndex(int index, bool leftSide);

    // A new game: two marbles after the one in play, the first round set up; answers the
    // cells its jewel pairs take.
    std::array<int, 3> Start(engine::Random& random);
    // Frees the cells and books six coin pairs; answers the cells the three jewel pairs take.
    std::array<int, JEWEL_PAIRS> SetupNewCoinRound(engine::Random& random);
    void StageCoinPairForCreate(engine::Random& random);

    // The next coin to make: false when the queue is empty. `leftSide` tells which of the
    // cell's two coins it is (left first).
    bool NextCoin(int& cell, bool& leftSide);
    void CoinCollected() { --coinsInPlay_; }
    bool IsRoundCleared() const { return coinsInPlay_ <= 0 && queue_.empty(); }

    // The shot ended with the round cleared: one round more. Answers which missile slots come
    // back (slot i when empty and i <= rounds completed) and sets the carrier speed.
    std::array<bool, NUM_MISSILES> StartNextRound(engine::Random& random, std::array<int, JEWEL_PAIRS>& jewelCells,
                                                  const std::array<bool, NUM_MISSILES>& present);
    // A missile took the marble: false when that was the last one (the game is over).
    bool MarbleLost() { return --ballsRemaining_ >= 0; }

    int ballsRemaining() const { return ballsRemaining_; }
    int coinsInPlay() const { return coinsInPlay_; }
    int coinCycles() const { return coinCycles_; }
    float carrierSpeed() const { return carrierSpeed_; }
    bool IsBooked(int cell) const { return cell >= 0 && cell < NUM_CELLS && booked_[static_cast<std::size_t>(cell)]; }
    const std::deque<int>& queue() const { return queue_; }

private:
    std::array<bool, NUM_CELLS> booked_{};
    std::deque<int> queue_;
    int coinsInPlay_ = 0;
    int coinCycles_ = 0;
    int ballsRemaining_ = INITIAL_NUMBER_OF_BALLS - 1;
    float carrierSpeed_ = MIN_CARRIER_SPEED;
};

}  // namespace minigames::marble_strike
