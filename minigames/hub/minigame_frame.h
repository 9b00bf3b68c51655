#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/vec.h"
#include "level/rules/level_controller.h"

namespace engine {
class Object;
class World;
}  // namespace engine
namespace engine::ui {
class Label;
}
namespace level {
class LevelState;
class LevelUI;
}  // namespace level

namespace minigames {

// What every minigame scene is built of: a level scene in minigame mode (the level state
// with the minigame's number and rules object, the level screen with its score header,
// pause modal and end window, the region below the view that reports lost marbles), the
// minigame backdrop, and the marbles-remaining label the rules object writes. The pointers
// observe objects the scene owns.
struct MinigameFrame {
    level::LevelState* state = nullptr;
    level::LevelUI* screen = nullptr;  // null without a screen
    engine::Object* table = nullptr;   // parent of the game's parts
    engine::ui::Label* numberOfBalls = nullptr;
};

struct MinigameFrameOptions {
    int miniGameNum = 1;  // 1..8
    std::string title;    // the header's name of the game
    // World units: centre and size of the area always shown.
    engine::Vec2 areaCenter{0.0f, 0.0f};
    engine::Vec2 areaSize{2.8f, 5.0f};
    std::shared_ptr<level::LevelController> controller;
    bool withApplicationObject = true;
    bool withScreen = true;
};

// Builds the frame (the level screen's piece bar is left out: minigames place no pieces) and, inside the same construction scope (before any object wakes), calls
// `buildTable` so the game adds its parts and configures the level state (its jewels, its
// halted objects). Answers the frame.
MinigameFrame BuildMinigameFrame(engine::World& world, const MinigameFrameOptions& options,
                                 const std::function<void(MinigameFrame&)>& buildTable);

// "x 2": the marbles (or moves) still to be played, as the label shows them.
std::string MarblesRemainingText(int remaining);

// The frame of the current scene's level state, found again by the rules objects: the label
// the controller writes its count into (null when the scene has none).
engine::ui::Label* FindMarblesLabel(engine::World& world);

}  // namespace minigames
