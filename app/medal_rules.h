#pragma once

#include <array>

#include "app/constants.h"

namespace save {
class PersistentStateSaverV1;
}

namespace app {

// The medal rules and trial switches, read from the progress store: medals of the level groups
// and the minigames, the free-gift levels, and the test groups that turn medals and the
// first-open bonus on. A view over the store; it keeps nothing of its own.
class MedalRules {
public:
    static constexpr std::array<int, 11> FREE_GIFT_LEVELS = {1, 4, 10, 20, 30, 40, 50, 60, 70, 80, 90};

    explicit MedalRules(const save::PersistentStateSaverV1& store) : store_(store) {}

    static bool IsFreeGiftLevel(int levelNum);
    bool ShowMedals() const;
    bool GiveFirstOpenBonus() const;
    // Stars (0..3 a level) and completed levels over levels fromLevel..toLevel.
    int GetStarsCollected(int fromLevel, int toLevel) const;
    int GetLevelsCompleted(int fromLevel, int toLevel) const;
    // Gold: every star of the group's 30 levels; silver: every level complete; bronze: 15.
    Medal GetMainGameMedal(int fromLevel, int toLevel) const;
    // By high score: gold 100, silver 50, bronze 25.
    Medal GetMinigameMedal(int minigameNum) const;
    // The lowest medal over the eight minigames.
    Medal GetAllMinigamesMedal() const;

private:
    const save::PersistentStateSaverV1& store_;
};

}  // namespace app
