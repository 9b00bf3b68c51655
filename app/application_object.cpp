/*
 * Adds the application object to a world and holds one process-wide target name, empty until set.
 */
#include "app/application_object.h"

#include "app/global_state.h"
#include "engine/core/world.h"

namespace app {

std::string& ComingSoonTarget() {
    static std::string target;
    return target;
}

void AddApplicationObject(engine::World& world) {
    world.CreateObject("GlobalState")->AddComponent<GlobalState>();
}

}  // namespace app
