#include "app/scene_registry.h"

namespace app {

void RegisterScenes(engine::SceneManager& scenes) {
    // Until the physics demo lands, an empty scene keeps the loop runnable.
    scenes.Register("Demo.Physics", [](engine::World&) {});
}

}  // namespace app
