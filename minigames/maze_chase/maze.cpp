/*
 * Turns touches and held keys into a target angle in Update, and moves the body towards that angle
 * in FixedUpdate. The two share the target and the steering flags, which also set how fast the
 * body follows. The controller reads the first-touch flag to start play and calls ResetMaze
 * between marbles.
 */
#include "minigames/maze_chase/maze.h"

#include "app/global_state.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "level/rules/level_state.h"
#include "minigames/hub/minigame_input.h"
#include "minigames/maze_chase/mini_game_004_controller.h"

namespace minigames::maze_chase {

void Maze::ResetMaze() {
    reset_ = true;
    firstTouch_ = false;
}

bool Maze::AllowRotation() const {
    return !levelController || levelController->AllowRotation();
}

void Maze::Update() {
    if (!AllowRotation()) {
        // Dropping the drag here means a finger held through the blocked time does not take over
        // again; a new touch has to begin.
        dragging_ = keyTurning_ = false;
        return;
    }
    level::LevelState* state = level::LevelState::Of(runtime());
    engine::render::Camera* camera = state ? state->GetMainCamera() : nullptr;
    const auto& touches = MinigameInput::Touches(runtime());
    if (!dragging_ && camera) {
        for (const engine::input::Touch& t : touches) {
            if (t.phase != engine::input::TouchPhase::Began || MinigameInput::OverUI(runtime(), t)) continue;
            dragging_ = true;
            firstTouch_ = true;
            fingerId_ = t.fingerId;
            startPointerX_ = camera->ScreenToWorldPoint(t.position).x;
            // The drag is measured from this angle and pointer position, so grabbing a turned maze
            // does not make it jump.
            startRotation_ = mazeRotation_;
            break;
        }
    } else if (dragging_) {
        const engine::input::Touch* touch = nullptr;
        for (const engine::input::Touch& t : touches) {
            if (t.fingerId == fingerId_) touch = &t;
        }
        // A finger missing from the list counts as lifted, so a lost end event cannot leave the
        // drag stuck.
        if (!touch || touch->ended()) {
            dragging_ = false;
        } else if (camera && touch->phase == engine::input::TouchPhase::Moved) {
            float x = camera->ScreenToWorldPoint(touch->position).x;
            // Dragging 0.5 units right of the start gives startRotation_ - 22.5 degrees.
            targetRotation_ = startRotation_ + (x - startPointerX_) * ROTATION_PER_UNIT_DRAG;
        }
    }
    float turn = 0.0f;
    if (MinigameInput::LeftHeld(runtime())) turn += 1.0f;
    if (MinigameInput::RightHeld(runtime())) turn -= 1.0f;
    keyTurning_ = turn != 0.0f;
    if (keyTurning_) {
        firstTouch_ = true;
        targetRotation_ += turn * KEY_DEGREES_PER_SECOND * runtime().time().deltaTime();
    }
}

void Maze::FixedUpdate() {
    if (reset_) {
        reset_ = false;
        // Target and current angle are cleared together; otherwise the easing would turn the maze
        // back to the old target.
        mazeRotation_ = targetRotation_ = 0.0f;
        if (body) body->SetRotation(0.0f);
        return;
    }
    float share = dragging_ || keyTurning_ ? 0.4f : 0.1f;
    // Closes a share of the remaining gap each physics step: a gap of 10 degrees shrinks to 6
    // while steered, to 9 afterwards.
    mazeRotation_ += (targetRotation_ - mazeRotation_) * share;
    if (body) body->MoveRotation(mazeRotation_);
}

}  // namespace minigames::maze_chase
