#pragma once

#include <vector>

#include "engine/core/vec.h"
#include "engine/input/touch.h"

namespace engine {
class Runtime;
}

namespace minigames {

// How the action minigames read the player: touches (mouse and touch screen alike), and the
// keyboard beside them: the arrows or A/D steer (paddle, flippers, maze tilt), Space launches
// (the plunger, the drop button) and Escape is the level screen's back key. Everything is read
// in the frame's update, before the frame's physics steps, so an input moves things in the
// very next step.
struct MinigameInput {
    // This frame's touches; empty without an input system.
    static const std::vector<engine::input::Touch>& Touches(const engine::Runtime& runtime);
    // The touch began over a UI element (a button, the header).
    static bool OverUI(const engine::Runtime& runtime, const engine::input::Touch& touch);
    static bool LeftHeld(const engine::Runtime& runtime);
    static bool RightHeld(const engine::Runtime& runtime);
    static bool LeftPressed(const engine::Runtime& runtime);
    static bool RightPressed(const engine::Runtime& runtime);
    static bool LeftReleased(const engine::Runtime& runtime);
    static bool RightReleased(const engine::Runtime& runtime);
    static bool LaunchHeld(const engine::Runtime& runtime);
    static bool LaunchPressed(const engine::Runtime& runtime);
    static bool LaunchReleased(const engine::Runtime& runtime);
};

}  // namespace minigames
