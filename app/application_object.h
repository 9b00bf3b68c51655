#pragma once

#include <string>

namespace engine {
class World;
}

namespace app {

// Shown for a scene name that has no builder yet; it names what is coming and leads back to
// the main menu.
inline constexpr const char* COMING_SOON_SCENE = "Menu.ComingSoon";

// The scene the player asked for when the coming-soon scene was shown instead.
std::string& ComingSoonTarget();

// Every scene carries a copy of the application object, so any scene can be the first one;
// copies in later scenes remove themselves.
void AddApplicationObject(engine::World& world);

}  // namespace app
