#pragma once

#include <string>

#include "engine/core/vec.h"

namespace engine {
class Object;
class World;
}  // namespace engine
namespace engine::ui {
class RectTransform;
}

namespace minigames {

// What the hub's two screens share: the application object, a camera, the canvas with the
// theme's menu backdrop, the spacer that keeps the content below the top safe area, and the
// header bar with its title. Answers the content area under the bar (filling the rest of
// the screen); `topSpacer` receives the spacer.
engine::Object* BuildHubScreen(engine::World& world, const std::string& title,
                               engine::ui::RectTransform** topSpacer, engine::Object** bar);

// A minigame's icon: its picture from the theme's track components, `size` across.
engine::Object* MinigameIcon(engine::World& world, engine::Object* parent, int miniGameNum,
                             float size, engine::Vec2 at);

}  // namespace minigames
