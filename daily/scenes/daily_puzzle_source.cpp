/*
 * Collects what a daily board needs from the application object: the index and the tutorial flag
 * are copied, while the catalogue stays a pointer into that object and must not outlive it.
 */
#include "daily/scenes/daily_puzzle_source.h"

#include "app/global_state.h"
#include "save/persistent_state_saver_v1.h"

namespace daily {

std::optional<DailyPuzzleSource> DailyPuzzleSource::Current(int tutorialBit) {
    app::GlobalState* g = app::GlobalState::instance;
    if (!g) return std::nullopt;
    DailyPuzzleSource source;
    source.index = g->GetDailyPuzzleIndex();
    source.catalogue = &g->GetDailyPuzzlePersistentState();
    source.tutorialCompleted = g->GetPersistentState().GetFlag(
        save::PersistentStateSaverV1::TUTORIAL_FLAG_INDEX, static_cast<std::uint8_t>(tutorialBit));
    return source;
}

}  // namespace daily
