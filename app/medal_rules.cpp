/*
 * Works out medals and trial switches by querying the progress store afresh on each call, so a
 * result follows the store without any refresh step. Level medals build on the star and level
 * counts, and the combined minigame medal builds on the single ones.
 */
#include "app/medal_rules.h"

#include <algorithm>

#include "app/scene_catalogue.h"
#include "save/persistent_state_saver_v1.h"

namespace app {

bool MedalRules::IsFreeGiftLevel(int levelNum) {
    return std::find(FREE_GIFT_LEVELS.begin(), FREE_GIFT_LEVELS.end(), levelNum) !=
           FREE_GIFT_LEVELS.end();
}

bool MedalRules::ShowMedals() const {
    return store_.IsTestGroup(25);
}

bool MedalRules::GiveFirstOpenBonus() const {
    return store_.IsTestGroup(23);
}

int MedalRules::GetStarsCollected(int fromLevel, int toLevel) const {
    int stars = 0;
    // Both ends are included, so 1 to 30 checks 90 stars; a range whose start lies past its end
    // gives 0.
    for (int level = fromLevel; level <= toLevel; ++level) {
        for (std::uint8_t star = 1; star <= 3; ++star) stars += store_.IsStarCollected(level, star);
    }
    return stars;
}

int MedalRules::GetLevelsCompleted(int fromLevel, int toLevel) const {
    int done = 0;
    for (int level = fromLevel; level <= toLevel; ++level) done += store_.IsLevelComplete(level);
    return done;
}

Medal MedalRules::GetMainGameMedal(int fromLevel, int toLevel) const {
    // The thresholds are fixed for a group of 30 levels, 30 x 3 = 90 stars, so pass ranges of that
    // length. With 30 levels complete but 89 stars the result is silver; with 14 complete it is
    // none.
    if (GetStarsCollected(fromLevel, toLevel) == 90) return MEDAL_GOLD;
    int completed = GetLevelsCompleted(fromLevel, toLevel);
    if (completed == 30) return MEDAL_SILVER;
    if (completed >= 15) return MEDAL_BRONZE;
    return MEDAL_NONE;
}

Medal MedalRules::GetMinigameMedal(int minigameNum) const {
    std::uint32_t score = store_.GetMinigameHiScore(minigameNum);
    if (score >= 100) return MEDAL_GOLD;
    if (score >= 50) return MEDAL_SILVER;
    if (score >= 25) return MEDAL_BRONZE;
    return MEDAL_NONE;
}

Medal MedalRules::GetAllMinigamesMedal() const {
    Medal lowest = MEDAL_GOLD;
    for (int game = 1; game <= SceneCatalogue::NUM_MINIGAMES; ++game)
        lowest = std::min(lowest, GetMinigameMedal(game));
    return lowest;
}

}  // namespace app
