/*
 * Decides what a round contains and leaves the creation of objects to the caller. Start or
 * StartNextRound books cells and fills the queue, and NextCoin then hands out the coins one at a
 * time, counting each as in play. A round is cleared only when the queue is empty and the coins
 * handed out are collected, so both have to be checked together.
 */
#include "minigames/marble_strike/marble_strike_rules.h"

#include <algorithm>

#include "engine/core/random.h"

namespace minigames::marble_strike {

// Cell 4 is column 1, row 1: on the left x = 0.38 - 0.95 = -0.57 and y = 2.685 - 0.76 = 1.925; on
// the right x is +0.57.
engine::Vec2 MarbleStrikeRules::GetPositionFromIndex(int index, bool leftSide) {
    float s = leftSide ? 1.0f : -1.0f;
    return {s * (0.38f * static_cast<float>(index % 3) - 0.95f), 2.685f - 0.76f * static_cast<float>(index / 3)};
}

std::array<int, MarbleStrikeRules::JEWEL_PAIRS> MarbleStrikeRules::Start(engine::Random& random) {
    coinsInPlay_ = coinCycles_ = 0;
    ballsRemaining_ = INITIAL_NUMBER_OF_BALLS - 1;
    carrierSpeed_ = MIN_CARRIER_SPEED;
    queue_.clear();
    return SetupNewCoinRound(random);
}

// Frees the cells but not the queue, so the previous round's entries must have been used up or
// cleared before. Six bookings leave exactly three of the nine cells, which fills every jewel
// slot.
std::array<int, MarbleStrikeRules::JEWEL_PAIRS> MarbleStrikeRules::SetupNewCoinRound(engine::Random& random) {
    booked_.fill(false);
    for (int k = 0; k < COIN_PAIRS_PER_ROUND; ++k) StageCoinPairForCreate(random);
    std::array<int, JEWEL_PAIRS> jewels{-1, -1, -1};
    int placed = 0;
    for (int cell = 0; cell < NUM_CELLS && placed < JEWEL_PAIRS; ++cell) {
        if (!booked_[static_cast<std::size_t>(cell)]) jewels[static_cast<std::size_t>(placed++)] = cell;
    }
    return jewels;
}

void MarbleStrikeRules::StageCoinPairForCreate(engine::Random& random) {
    // Ten random tries may all hit booked cells, so the loop below then takes the lowest free one.
    // With no cell free nothing is queued.
    for (int attempt = 0; attempt < 10; ++attempt) {
        int cell = random.Range(0, NUM_CELLS);
        if (!booked_[static_cast<std::size_t>(cell)]) {
            booked_[static_cast<std::size_t>(cell)] = true;
            queue_.push_back(cell);
            return;
        }
    }
    for (int cell = 0; cell < NUM_CELLS; ++cell) {
        if (!booked_[static_cast<std::size_t>(cell)]) {
            booked_[static_cast<std::size_t>(cell)] = true;
            queue_.push_back(cell);
            return;
        }
    }
}

bool MarbleStrikeRules::NextCoin(int& cell, bool& leftSide) {
    if (queue_.empty()) return false;
    int entry = queue_.front();
    // Each entry serves twice: 4 gives the left coin of cell 4 and becomes 1004, which gives the
    // right coin of cell 4 and is then removed.
    if (entry < RIGHT_COIN_NEXT) {
        queue_.front() = entry + RIGHT_COIN_NEXT;
        cell = entry;
        leftSide = true;
    } else {
        queue_.pop_front();
        cell = entry - RIGHT_COIN_NEXT;
        leftSide = false;
    }
    ++coinsInPlay_;
    return true;
}

std::array<bool, MarbleStrikeRules::NUM_MISSILES> MarbleStrikeRules::StartNextRound(
    engine::Random& random, std::array<int, JEWEL_PAIRS>& jewelCells, const std::array<bool, NUM_MISSILES>& present) {
    // Raised before the slots are worked out, so the first cleared round can bring back missiles 0
    // and 1, and missile 2 has to wait for the second.
    ++coinCycles_;
    std::array<bool, NUM_MISSILES> back{};
    for (int i = 0; i < NUM_MISSILES; ++i) back[static_cast<std::size_t>(i)] = !present[static_cast<std::size_t>(i)] && i <= coinCycles_;
    // The carriers keep their starting speed for two cleared rounds; the third raises it from 1.0
    // to 1.2.
    if (coinCycles_ > 2)
        carrierSpeed_ = std::clamp(carrierSpeed_ + MISSILE_SPEED_INCREMENT, MIN_CARRIER_SPEED, MAX_CARRIER_SPEED);
    jewelCells = SetupNewCoinRound(random);
    return back;
}

}  // namespace minigames::marble_strike
