#pragma once

namespace engine {
class SceneManager;
}

namespace daily {

// Registers the daily puzzle scenes "DailyPuzzle.001" (peg-jump) and "DailyPuzzle.002"
// (stacker), each with the application object's copy.
void RegisterDailyScenes(engine::SceneManager& scenes);

}  // namespace daily
