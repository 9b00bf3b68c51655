#pragma once

namespace engine {
class SceneManager;
}

namespace minigames {

// Registers the minigame menu, the token spin and every minigame built so far under their
// scene names; the others stay on the coming-soon screen until they land.
void RegisterMinigameScenes(engine::SceneManager& scenes);

}  // namespace minigames
