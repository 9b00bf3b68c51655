#pragma once

#include <optional>

#include "level/file/level_scene_builder.h"

namespace engine {
class Runtime;
}

namespace launch {

// Registers the builder of every scene the game can show with the runtime's scene manager,
// from the content folder of the configuration the runtime serves. The level files are read
// from its "levels" folder unless they were read already (the launcher reads them while the
// window opens).
void RegisterScenes(engine::Runtime& runtime, std::optional<level::LevelFilesRead> levels = std::nullopt);

}  // namespace launch
