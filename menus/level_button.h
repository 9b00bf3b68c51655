#pragma once

#include "engine/core/vec.h"

namespace engine {
class Object;
class World;
}  // namespace engine
namespace engine::ui {
class Button;
}

namespace menus {

class MainMenu;

// One level's button on a level menu: the theme's level tile with the level's number within
// its group, a done mark, three star places and a lock (never shown), dressed by a
// LevelButtonDecorator; a tap loads the level's scene through `menu`.
inline constexpr float LEVEL_BUTTON_SIZE = 204.0f;
engine::ui::Button* BuildLevelButton(engine::World& world, engine::Object* parent, int levelNum,
                                     MainMenu* menu);

// A grid of the 30 buttons of one level group (first level 1, 31 or 61), six to a row, laid
// from `top` (canvas units below the parent's top edge) downwards; answers the grid's height.
inline constexpr int LEVEL_GRID_COLUMNS = 6;
inline constexpr float LEVEL_GRID_PITCH_X = 228.0f;
inline constexpr float LEVEL_GRID_PITCH_Y = 270.0f;
inline constexpr int LEVEL_GRID_ROWS = (30 + LEVEL_GRID_COLUMNS - 1) / LEVEL_GRID_COLUMNS;
float BuildLevelGrid(engine::World& world, engine::Object* parent, int firstLevel, float top,
                     MainMenu* menu);

}  // namespace menus
