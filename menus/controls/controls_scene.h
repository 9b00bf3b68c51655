#pragma once

namespace engine {
class World;
}

namespace menus {

// The controls screen (CONTROLS_MENU), reached from the settings screen; back leads there.
void BuildControlsScene(engine::World& world);

}  // namespace menus
