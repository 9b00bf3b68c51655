#include "app/scene_registry.h"

namespace app {

std::string& ComingSoonTarget() {
    static std::string target;
    return target;
}

void RegisterScenes(engine::SceneManager& scenes) {
    // Until the physics demo lands, an empty scene keeps the loop runnable.
    scenes.Register("Demo.Physics", [](engine::World&) {});
    scenes.Register(COMING_SOON_SCENE, [](engine::World&) {});
}

}  // namespace app
