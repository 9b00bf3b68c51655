#pragma once

namespace engine {
class World;
}

namespace menus {

// "Menu.DailyPuzzle": the bar with back, the title and the theme button; the scrolling
// calendar; below it the refresh state (turning icon, result message with its success or
// error icon, the refresh button). Back leads to the main menu.
void BuildDailyPuzzleScene(engine::World& world);

}  // namespace menus
