#pragma once

namespace engine {
class Runtime;
}

namespace launch {

// Registers the builder of every scene the game can show with the runtime's scene manager,
// from the content folder of the configuration the runtime serves.
void RegisterScenes(engine::Runtime& runtime);

}  // namespace launch
