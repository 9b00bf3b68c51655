#pragma once

namespace engine {
class World;
}

namespace app {

// The scene shown for a scene name that has no builder yet: the theme's backdrop, a window
// naming what is coming and one button back to the main menu (the start scene until the menus
// exist).
void BuildComingSoonScene(engine::World& world);

}  // namespace app
