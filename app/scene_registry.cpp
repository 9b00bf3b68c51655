#include "app/scene_registry.h"

#include "demo/physics_demo_scene.h"

namespace app {

std::string& ComingSoonTarget() {
    static std::string target;
    return target;
}

void RegisterScenes(engine::SceneManager& scenes) {
    demo::RegisterPhysicsDemo(scenes);
    scenes.Register(COMING_SOON_SCENE, [](engine::World&) {});
}

}  // namespace app
