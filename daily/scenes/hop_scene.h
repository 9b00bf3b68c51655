#pragma once

#include <memory>
#include <string>

#include "daily/scenes/hop_board_view.h"

namespace engine {
class Runtime;
class World;
}  // namespace engine
namespace level {
class PlayMode;
}

namespace daily {

// Builds a peg-jump board scene: the board frame (level state in `mode`, level screen, banner,
// the undo button where `withUndoButton`), the tray, the 25 seats with their marble, coin,
// target, pointer and animations, the keyboard cursor, and the view that plays the board
// `makeBoard` makes when the scene starts. Answers the view.
HopBoardView* BuildHopScene(engine::World& world, const std::string& scene,
                            std::unique_ptr<level::PlayMode> mode,
                            HopBoardView::BoardFactory makeBoard, bool withUndoButton,
                            int minigameNum = 0, const std::string& title = {});

// Minigame 6 "MiniGame.006": one marble, a trail of coins to jump, new trails for three rounds
// and an extra round every ten coins.
void BuildPegJumpMinigameScene(engine::World& world);

// The daily puzzle "DailyPuzzle.001": the catalogue's peg-jump board at the application
// object's daily puzzle index, with undo.
void BuildDailyHopScene(engine::World& world);

// The board of the daily puzzle at the application object's index; none when that index
// holds no valid peg-jump configuration (or there is no application object).
std::unique_ptr<HopBoard> DailyHopBoard(engine::Runtime& runtime);

}  // namespace daily
