#pragma once

// The pieces the theme manager's template is built from (theme_manager_window.cpp puts them
// together). Sizes and positions are reference-canvas units (1440 x 2560, y up).

#include "engine/core/vec.h"
#include "engine/render/color.h"
#include "presentation/ui_kit.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace themes {
class Theme;
}  // namespace themes

namespace menus {

using themes::Theme;

// Shorthands of the builders.
namespace kit = presentation::kit;
namespace ui = engine::ui;
using engine::Object;
using engine::Vec2;
using engine::render::Color;

class ThemeManager;
class ThemeUIHandler;

inline constexpr engine::Vec2 THEME_ROW_SIZE{1320.0f, 560.0f};
inline constexpr float THEME_ROW_GAP = 50.0f;

// The row of `theme`, its top edge `top` below the top of `content`, wired to the manager's
// shared windows (build those first).
ThemeUIHandler* BuildThemeRow(engine::World& world, engine::Object* content, const Theme& theme,
                              float top, const ThemeManager& manager);

// The shared windows, over the whole window on `root` and hidden; they set the manager's
// fields of the same names.
void BuildNotEnoughCoinsWindow(engine::World& world, engine::Object* root, ThemeManager& manager);
void BuildSpendCoinsWindow(engine::World& world, engine::Object* root, ThemeManager& manager);

}  // namespace menus
