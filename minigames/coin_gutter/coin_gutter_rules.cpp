/*
 * Keeps the state of the board as plain counters, flags and a queue, which the controller drives
 * and turns into objects. Staging puts a pair's left slot in the queue, NextCreation turns it into
 * two coins over two calls, and CollectBoardCoin frees the pair and stages another. Start must run
 * first, since it stages the opening pairs. A missile hit is reported before its run's end,
 * because RunEnded reads the lives and waits that MissileHit has changed.
 */
#include "minigames/coin_gutter/coin_gutter_rules.h"

#include <algorithm>

#include "engine/core/random.h"

namespace minigames::coin_gutter {

// Seven slots span two rows, four and then three. Slot 12 gives r = 1 and a = 5, so row 3, x about
// 0 and y = -0.062.
engine::Vec2 CoinGutterRules::SlotPosition(int slot) {
    int r = slot / 7, a = slot % 7;
    float x = 0.0f;
    int row = 0;
    if (a < 4) {
        row = 2 * r;
        x = -0.25f + static_cast<float>(a) / 6.0f;
    } else {
        row = 2 * r + 1;
        x = -0.167f + static_cast<float>(a - 4) / 6.0f;
    }
    return {x, 0.438f - static_cast<float>(row) / 6.0f};
}

engine::Vec2 CoinGutterRules::GutterCoinPosition(int side, int k) {
    return {side == LEFT_GUTTER ? -0.418f : 0.42f, -0.579f - 0.15f * static_cast<float>(k)};
}

int CoinGutterRules::PartnerOf(int slot) {
    for (std::size_t i = 0; i < PAIR_LEFT.size(); ++i) {
        if (PAIR_LEFT[i] == slot) return PAIR_RIGHT[i];
        if (PAIR_RIGHT[i] == slot) return PAIR_LEFT[i];
    }
    return -1;
}

bool CoinGutterRules::IsLeftSlot(int slot) {
    return std::find(PAIR_LEFT.begin(), PAIR_LEFT.end(), slot) != PAIR_LEFT.end();
}

bool CoinGutterRules::IsQueued(int slot) const {
    return std::find(queue_.begin(), queue_.end(), slot) != queue_.end();
}

void CoinGutterRules::Start(engine::Random& random) {
    present_.fill(false);
    collected_.fill(false);
    queue_.clear();
    leftGutter_ = rightGutter_ = leftGutterTaken_ = rightGutterTaken_ = 0;
    ballsRemaining_ = INITIAL_NUMBER_OF_BALLS - 1;
    leftWait_ = rightWait_ = 0;
    for (int k = 0; k < STARTING_PAIRS; ++k) StageRandomCoinPair(random);
}

// A pair waits in the queue as its left slot, or as the right one once the left coin is made, so
// both slots are looked up.
bool CoinGutterRules::IsCoinPairAvailable(int leftSlot) const {
    int partner = PartnerOf(leftSlot);
    if (partner < 0) return false;
    return !HasCoin(leftSlot) && !HasCoin(partner) && !IsQueued(leftSlot) && !IsQueued(partner);
}

// Twenty random tries may all hit occupied pairs; the scan in key order then takes the first free
// one. With none free, the queue stays as it was.
void CoinGutterRules::StageRandomCoinPair(engine::Random& random) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        int left = PAIR_LEFT[static_cast<std::size_t>(random.Range(0, NUM_PAIRS))];
        if (IsCoinPairAvailable(left)) {
            queue_.push_back(left);
            return;
        }
    }
    for (int left : PAIR_LEFT) {
        if (IsCoinPairAvailable(left)) {
            queue_.push_back(left);
            return;
        }
    }
}

bool CoinGutterRules::NextCreation(Creation& out) {
    if (!queue_.empty()) {
        int s = queue_.front();
        // A pair is made as its left coin, then its partner.
        if (IsLeftSlot(s)) {
            // For pair 0 and 3, the first call answers 0 and leaves 3 at the front; the second
            // answers 3 and pops it.
            queue_.front() = PartnerOf(s);
        } else {
            queue_.pop_front();
        }
        present_[static_cast<std::size_t>(s)] = true;
        collected_[static_cast<std::size_t>(s)] = false;
        out = {s, -1};
        return true;
    }
    if (leftGutter_ < GUTTER_SIZE) {
        out = {LEFT_GUTTER, leftGutter_++};
        return true;
    }
    if (rightGutter_ < GUTTER_SIZE) {
        out = {RIGHT_GUTTER, rightGutter_++};
        return true;
    }
    return false;
}

bool CoinGutterRules::CollectBoardCoin(int slot, engine::Random& random, int& partner) {
    partner = PartnerOf(slot);
    if (partner < 0 || !HasCoin(slot)) return false;
    collected_[static_cast<std::size_t>(slot)] = true;
    // A coin collected alone keeps its slot present, so the pair cannot be staged again until its
    // partner is made and taken too.
    if (!HasCoin(partner) || !IsCollected(partner)) return false;
    for (int s : {slot, partner}) {
        present_[static_cast<std::size_t>(s)] = false;
        collected_[static_cast<std::size_t>(s)] = false;
    }
    // Both slots are cleared before this, so the pair just taken can be drawn again.
    StageRandomCoinPair(random);
    return true;
}

bool CoinGutterRules::CollectGutterCoin(int side) {
    int& made = side == LEFT_GUTTER ? leftGutter_ : rightGutter_;
    int& taken = side == LEFT_GUTTER ? leftGutterTaken_ : rightGutterTaken_;
    ++taken;
    // Coins may be taken while the gutter is still filling; both counts must reach five before
    // they reset and NextCreation starts again at k = 0.
    if (made < GUTTER_SIZE || taken < GUTTER_SIZE) return false;
    made = taken = 0;
    return true;
}

int CoinGutterRules::MissileHit(float missileX) {
    --ballsRemaining_;
    int side = missileX < 0.0f ? LEFT_GUTTER : RIGHT_GUTTER;
    (side == LEFT_GUTTER ? leftWait_ : rightWait_) = MISSILE_SPAWN_RUN_WAIT + 1;
    return side;
}

bool CoinGutterRules::RunEnded(bool& respawnLeft, bool& respawnRight) {
    respawnLeft = respawnRight = false;
    // Lives go 2, 1, 0, -1 over three hits, so a count of 0 still leaves a marble to drop.
    if (ballsRemaining_ < 0) return false;
    if (leftWait_ > 0 && --leftWait_ == 0) respawnLeft = true;
    if (rightWait_ > 0 && --rightWait_ == 0) respawnRight = true;
    return true;
}

}  // namespace minigames::coin_gutter
