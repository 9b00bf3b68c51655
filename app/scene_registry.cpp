/*
 * Connects scene names with the functions that fill a world, leaving the menu scenes to the menus
 * module. The physics demo gets the application object before its own content is built and
 * dressed.
 */
#include "app/scene_registry.h"

#include "app/coming_soon_scene.h"
#include "app/global_state.h"
#include "demo/physics_demo_look.h"
#include "demo/physics_demo_scene.h"
#include "engine/core/world.h"
#include "menus/menu_scenes.h"

namespace app {

// Returns a reference to one string shared by the whole process, so what one caller writes the
// next one reads.
std::string& ComingSoonTarget() {
    static std::string target;
    return target;
}

void AddApplicationObject(engine::World& world) {
    world.CreateObject("GlobalState")->AddComponent<GlobalState>();
}

void RegisterScenes(engine::SceneManager& scenes) {
    scenes.Register(demo::PHYSICS_DEMO_SCENE, [](engine::World& world) {
        AddApplicationObject(world);
        demo::BuildPhysicsDemo(world);
        demo::DressPhysicsDemo(world);
    });
    scenes.Register(COMING_SOON_SCENE, BuildComingSoonScene);
    menus::RegisterMenuScenes(scenes);
}

}  // namespace app
