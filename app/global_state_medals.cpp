// The application object's medal rules and trial switches: medals of the level groups and the
// minigames from the progress store, the free-gift levels, and the test groups that turn
// medals and the first-open bonus on.
#include <algorithm>

#include "app/global_state.h"
#include "app/scene_catalogue.h"

namespace app {

bool GlobalState::IsFreeGiftLevel(int levelNum) const {
    return std::find(FREE_GIFT_LEVELS.begin(), FREE_GIFT_LEVELS.end(), levelNum) !=
           FREE_GIFT_LEVELS.end();
}

bool GlobalState::ShowMedals() const {
    return persistentState_->IsTestGroup(25);
}
bool GlobalState::GiveFirstOpenBonus() const {
    return persistentState_->IsTestGroup(23);
}

int GlobalState::GetStarsCollected(int fromLevel, int toLevel) const {
    int stars = 0;
    for (int level = fromLevel; level <= toLevel; ++level) {
        for (std::uint8_t star = 1; star <= 3; ++star)
            stars += persistentState_->IsStarCollected(level, star);
    }
    return stars;
}

int GlobalState::GetLevelsCompleted(int fromLevel, int toLevel) const {
    int done = 0;
    for (int level = fromLevel; level <= toLevel; ++level)
        done += persistentState_->IsLevelComplete(level);
    return done;
}

Medal GlobalState::GetMainGameMedal(int fromLevel, int toLevel) const {
    if (GetStarsCollected(fromLevel, toLevel) == 90) return MEDAL_GOLD;
    int completed = GetLevelsCompleted(fromLevel, toLevel);
    if (completed == 30) return MEDAL_SILVER;
    if (completed >= 15) return MEDAL_BRONZE;
    return MEDAL_NONE;
}

Medal GlobalState::GetMinigameMedal(int minigameNum) const {
    std::uint32_t score = persistentState_->GetMinigameHiScore(minigameNum);
    if (score >= 100) return MEDAL_GOLD;
    if (score >= 50) return MEDAL_SILVER;
    if (score >= 25) return MEDAL_BRONZE;
    return MEDAL_NONE;
}

Medal GlobalState::GetAllMinigamesMedal() const {
    Medal lowest = MEDAL_GOLD;
    for (int game = 1; game <= SceneCatalogue::NUM_MINIGAMES; ++game)
        lowest = std::min(lowest, GetMinigameMedal(game));
    return lowest;
}

}  // namespace app
