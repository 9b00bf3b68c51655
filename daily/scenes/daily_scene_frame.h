#pragma once

#include <memory>
#include <string>

#include "engine/core/vec.h"

namespace engine {
class Object;
class World;
}  // namespace engine
namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui
namespace level {
class LevelState;
class LevelUI;
class PlayMode;
}  // namespace level

namespace daily {

class BoardView;
class DailyBanner;

// What a board scene is given to build its frame with: the scene's name, the kind of visit
// (a daily puzzle, or later the same board as a minigame), the world area the camera must show
// (the board and a margin) and whether the bottom bar carries an undo button.
struct BoardSceneSetup {
    std::string scene;
    std::unique_ptr<level::PlayMode> mode;
    engine::Vec2 areaSize{1.6f, 1.6f};
    // The area's centre: below the board's centre (at the origin) leaves the room under the
    // board where the banner shows the instruction.
    engine::Vec2 areaCenter{0.0f, 0.0f};
    bool withUndoButton = false;
    // A minigame's number (its high score and medal) and the name its header shows.
    int minigameNum = 0;
    std::string title;
};

// The frame every board scene plays in: the application object, the level scene's camera,
// backdrop, level state (in the given mode) and level screen, with the bottom bar's Go and
// stop taken away and the board's own controls put there instead: the moves (or rounds)
// text, and the undo button where asked for. Beside it the banner that tells the player
// what to do and how a game ended, and, in a daily puzzle, the catalogue's searches for the
// completion window's navigation and the catalogue's start date for the title.
struct BoardSceneFrame {
    level::LevelState* state = nullptr;
    level::LevelUI* screen = nullptr;
    // Parent of the board's world objects, at the origin.
    engine::Object* board = nullptr;
    // "Moves:\n{0}" in the bottom bar (the level screen's chancesLeft).
    engine::ui::Label* chancesLeft = nullptr;
    // "+{0}" beside it while extra moves or rounds are announced (chancesAdded).
    engine::ui::Label* chancesAdded = nullptr;
    engine::ui::Button* undoButton = nullptr;
    DailyBanner* banner = nullptr;

    // Gives a board's view the frame's banner and texts.
    void Connect(BoardView& view) const;
};

// Builds the frame in its own construction scope: the caller adds the board inside a scope of
// its own so every object starts together.
BoardSceneFrame BuildBoardSceneFrame(engine::World& world, BoardSceneSetup setup);

// The level screen's chancesLeft text of a daily puzzle and of a minigame.
std::string DailyMovesText(int moves);
std::string MinigameMovesText(int moves);

}  // namespace daily
