#pragma once

#include <array>
#include <deque>

#include "engine/core/vec.h"

namespace engine {
class Random;
}

namespace minigames::coin_gutter {

// The bookkeeping of the coin gutter (minigame 1) without any scene: the 21 board slots and
// the ten coin pairs over them, the queue of coins still to be made, the two gutters of five,
// the lives and the missiles' waits. Positions are in board units (the board is one unit
// across); the scene scales them.
class CoinGutterRules {
public:
    static constexpr int NUM_SLOTS = 21;
    static constexpr int NUM_PAIRS = 10;
    static constexpr int GUTTER_SIZE = 5;
    static constexpr int INITIAL_NUMBER_OF_BALLS = 3;
    static constexpr int MISSILE_SPAWN_RUN_WAIT = 5;
    static constexpr int STARTING_PAIRS = 5;
    static constexpr int LEFT_GUTTER = -1, RIGHT_GUTTER = -2, BIG_COIN = -3;  // coin identities
    // The pairs, left slot -> partner, in key order. Slot 12 is in none.
    static constexpr std::array<int, NUM_PAIRS> PAIR_LEFT{0, 1, 4, 5, 7, 8, 11, 14, 15, 18};
    static constexpr std::array<int, NUM_PAIRS> PAIR_RIGHT{3, 2, 6, 19, 10, 9, 13, 17, 16, 20};

    // Slot j: r = j / 7, a = j % 7; a < 4: row 2r at x = -0.25 + a/6; else row 2r + 1 at
    // x = -0.167 + (a - 4)/6; row n at y = 0.438 - n/6.
    static engine::Vec2 SlotPosition(int slot);
    static engine::Vec2 GutterCoinPosition(int side, int k);  // side LEFT_GUTTER or RIGHT_GUTTER
    // The partner of a slot (either way round), -1 for slot 12 and out of range.
    static int PartnerOf(int slot);
    static bool IsLeftSlot(int slot);

    // What to make next.
    struct Creation {
        int id = 0;  // a slot 0..20, LEFT_GUTTER or RIGHT_GUTTER
        int gutterIndex = -1;  // k of a gutter coin
    };

    // A new game: two lives after the marble in play, nothing on the board, five pairs staged.
    void Start(engine::Random& random);

    bool IsCoinPairAvailable(int leftSlot) const;
    void StageRandomCoinPair(engine::Random& random);
    // The next coin of the queue, then the left gutter, then the right one: false when nothing
    // is left to make (creating stops until the next run ends).
    bool NextCreation(Creation& out);

    // A board coin was collected. True when this completed its pair: both slots are empty
    // again and a new pair is staged (`partner` names the other slot).
    bool CollectBoardCoin(int slot, engine::Random& random, int& partner);
    // A gutter coin was collected; true when that took the whole gutter (it will refill).
    bool CollectGutterCoin(int side);

    // A missile hit the marble: one life less; answers the side (LEFT_GUTTER for a missile left
    // of the middle, else RIGHT_GUTTER) whose missile now stays away.
    int MissileHit(float missileX);
    // A run ended: false when the game is over. `respawnLeft`/`respawnRight` tell which
    // missiles come back now.
    bool RunEnded(bool& respawnLeft, bool& respawnRight);

    int ballsRemaining() const { return ballsRemaining_; }
    bool HasCoin(int slot) const { return slot >= 0 && slot < NUM_SLOTS && present_[static_cast<std::size_t>(slot)]; }
    bool IsCollected(int slot) const { return slot >= 0 && slot < NUM_SLOTS && collected_[static_cast<std::size_t>(slot)]; }
    bool IsQueued(int slot) const;
    const std::deque<int>& queue() const { return queue_; }
    int gutterCoins(int side) const { return side == LEFT_GUTTER ? leftGutter_ : rightGutter_; }
    int missileWait(int side) const { return side == LEFT_GUTTER ? leftWait_ : rightWait_; }

private:
    std::array<bool, NUM_SLOTS> present_{}, collected_{};
    std::deque<int> queue_;
    int leftGutter_ = 0, rightGutter_ = 0;                  // coins made in each gutter
    int leftGutterTaken_ = 0, rightGutterTaken_ = 0;        // of them collected
    int ballsRemaining_ = INITIAL_NUMBER_OF_BALLS - 1;
    int leftWait_ = 0, rightWait_ = 0;
};

}  // namespace minigames::coin_gutter
