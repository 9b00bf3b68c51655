#pragma once

#include "engine/core/vec.h"

namespace engine {
class Object;
class World;
}  // namespace engine
namespace engine::ui {
class RectTransform;
}

namespace menus {

class MainMenu;

// A panel naming the next level to play ("Up next", then the menu's upNext label) with a
// Play button that loads it; answers the panel's rectangle for the caller to place.
inline constexpr engine::Vec2 UP_NEXT_PANEL_SIZE{1320.0f, 330.0f};
engine::ui::RectTransform* BuildUpNextPanel(engine::World& world, engine::Object* parent,
                                            MainMenu* menu);

}  // namespace menus
