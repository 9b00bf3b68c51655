#pragma once

#include <string>

namespace engine {
class World;
}

namespace app {

// The scene shown for a scene name that has no builder yet: the theme's backdrop, a window
// naming what is coming and one button back to the main menu (the start scene until the menus
// exist).
void BuildComingSoonScene(engine::World& world);
// The same screen for a level whose file the game refused: it names the level and the reason
// (the field and what is wrong), so a bad file never hangs or crashes the game.
void BuildRefusedLevelScene(engine::World& world, const std::string& sceneName,
                            const std::string& reason);
// The screen itself: a heading and a body text in the window.
void BuildComingSoonScreen(engine::World& world, const std::string& heading, const std::string& text);

}  // namespace app
