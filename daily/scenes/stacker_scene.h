#pragma once

#include <memory>
#include <string>

#include "daily/scenes/stacker_grid_view.h"

namespace engine {
class Runtime;
class World;
}  // namespace engine
namespace level {
class PlayMode;
}

namespace daily {

// Builds a stacker scene: the board frame (level state in `mode`, level screen, banner), the
// cell tiles of the 5 x 8 grid, the keyboard cursor, the item template, and the view that
// plays the grid `makeGrid` makes when the scene starts. Answers the view.
StackerGridView* BuildStackerScene(engine::World& world, const std::string& scene,
                                   std::unique_ptr<level::PlayMode> mode,
                                   StackerGridView::GridFactory makeGrid, int minigameNum = 0,
                                   const std::string& title = {});

// Minigame 7 "MiniGame.007": the stacker refilled from above, played for coins and jewels
// until the moves run out.
void BuildStackerMinigameScene(engine::World& world);

// The daily puzzle "DailyPuzzle.002": the catalogue's stacker at the application object's
// daily puzzle index, nothing refilled.
void BuildDailyStackerScene(engine::World& world);

// The grid of the daily puzzle at the application object's index; none when that index holds
// no valid stacker configuration (or there is no application object).
std::unique_ptr<StackerGrid> DailyStackerGrid(engine::Runtime& runtime);

}  // namespace daily
