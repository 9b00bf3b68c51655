#pragma once

#include "engine/core/scene_manager.h"

namespace app {

// Registers the builder of every scene the game can show.
void RegisterScenes(engine::SceneManager& scenes);

}  // namespace app
