/*
 * Registers each daily board's builder under the same scene constant that CatalogueLinks::SceneFor
 * returns, so a puzzle's scene can be found by name.
 */
#include "daily/scenes/daily_scenes.h"

#include "app/scene_catalogue.h"
#include "daily/scenes/hop_scene.h"
#include "daily/scenes/stacker_scene.h"
#include "engine/core/scene_manager.h"

namespace daily {

void RegisterDailyScenes(engine::SceneManager& scenes) {
    scenes.Register(app::scenes::PEG_JUMP_DAILY_PUZZLE, BuildDailyHopScene);
    scenes.Register(app::scenes::STACKER_DAILY_PUZZLE, BuildDailyStackerScene);
}

}  // namespace daily
