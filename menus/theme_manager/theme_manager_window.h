#pragma once

namespace engine {
class Object;
class World;
}  // namespace engine

namespace menus {

// Order of the window's canvas in the "Modals" sorting layer: above every canvas a scene
// builds there (the level screen's modals use orders 0 and 1).
inline constexpr int THEME_MANAGER_SORTING_ORDER = 10;

// The theme manager window's template (GlobalState::themeManagerPrefab): builds the whole
// window into the running scene and returns its root, the canvas object carrying the
// ThemeManager. A full-screen window on a canvas of its own, sliding up over the screen that
// opened it: the top bar with the title, the coin total and the close button; one row per
// theme of the application's theme list, in number order, each with a preview of that
// theme's own icon and colours, its name and description and its switch or unlock controls;
// and the shared not-enough-coins and confirmation windows, hidden.
engine::Object* BuildThemeManager(engine::World& world);

}  // namespace menus
