/*
 * Turns a finger drag or a held key into the plunger's position. Update tracks the pointer and
 * decides when a pull starts and ends; FixedUpdate turns the pointer's travel into a clamped
 * target and moves the body, so the two meet only in the shared fields. Start must record the rest
 * position first, as both the clamp and the release volume are measured from it.
 */
#include "minigames/pinball/pinball_grabber.h"

#include <algorithm>

#include "app/global_state.h"
#include "app/utilities.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "level/parts/level_sounds.h"
#include "level/rules/level_state.h"
#include "minigames/hub/minigame_input.h"
#include "minigames/pinball/mini_game_008_controller.h"

namespace minigames::pinball {

using engine::Vec2;

bool PinballGrabber::TouchStartAreaContains(Vec2 p) const {
    return std::abs(p.x - touchStartAreaCentre.x) <= touchStartAreaSize.x * 0.5f &&
           std::abs(p.y - touchStartAreaCentre.y) <= touchStartAreaSize.y * 0.5f;
}

void PinballGrabber::Start() {
    dragging_ = false;
    restPosition_ = newPosition_ = transform().position().xy();
    if (levelController) levelController->SetPinballGrabber(this);
}

void PinballGrabber::Update() {
    level::LevelState* state = level::LevelState::Of(runtime());
    app::GlobalState* g = app::GlobalState::instance;
    // While paused no input is read, so a drag keeps its last pointer height.
    if (!state || (g && g->IsGameCurrentlyPaused())) return;
    engine::render::Camera* camera = state->GetMainCamera();
    if (!dragging_) {
        // A completed level blocks new pulls, but one already begun can still be released.
        if (state->IsLevelComplete() || !camera) return;
        for (const engine::input::Touch& touch : MinigameInput::Touches(runtime())) {
            if (touch.phase != engine::input::TouchPhase::Began || MinigameInput::OverUI(runtime(), touch)) continue;
            Vec2 p = camera->ScreenToWorldPoint(touch.position);
            if (!TouchStartAreaContains(p)) continue;
            dragging_ = true;
            keyDragging_ = false;
            fingerId_ = touch.fingerId;
            // Both start equal, so the plunger doesn't jump to the finger: only travel from here
            // on counts.
            pointerY_ = startDragY_ = p.y;
            objectStartPosition_ = transform().position().xy();
            level::PlaySoundEffect("pinballShooterGrab", 0.7f, 1.0f, 0.5f);
            return;
        }
        if (MinigameInput::LaunchPressed(runtime())) {
            dragging_ = keyDragging_ = true;
            pointerY_ = startDragY_ = 0.0f;
            objectStartPosition_ = transform().position().xy();
            level::PlaySoundEffect("pinballShooterGrab", 0.7f, 1.0f, 0.5f);
        }
        return;
    }
    if (keyDragging_) {
        // Falls by the full pull length per keyPullSeconds, by default 0.14 / 0.6 = 0.23 a second,
        // and runs on past the end of the pull; FixedUpdate clamps the result.
        pointerY_ -= maxMovementInY / keyPullSeconds * runtime().time().deltaTime();
        if (!MinigameInput::LaunchHeld(runtime())) Release();
        return;
    }
    const engine::input::Touch* touch = nullptr;
    for (const engine::input::Touch& t : MinigameInput::Touches(runtime())) {
        if (t.fingerId == fingerId_) touch = &t;
    }
    // A finger that vanished without a seen end phase still releases the plunger, which would
    // otherwise stay held down.
    if (!touch) {
        Release();
        return;
    }
    if (camera) pointerY_ = camera->ScreenToWorldPoint(touch->position).y;
    if (touch->ended()) Release();
}

void PinballGrabber::Release() {
    dragging_ = keyDragging_ = false;
    fingerId_ = -1;
    // Loudness follows the pull, from 0.2 at rest to 1 at full length; a weak pull gets the grab
    // sound instead of the shot.
    float v = app::Utilities::MapFloat(restPosition_.y - transform().position().y, 0.0f, maxMovementInY, 0.2f, 1.0f);
    if (v > 0.3f) {
        level::PlaySoundEffect("pinballShooterShoot", v, 1.0f, 0.5f);
    } else {
        level::PlaySoundEffect("pinballShooterGrab", v, 0.9f, 0.5f);
    }
}

void PinballGrabber::FixedUpdate() {
    if (dragging_) {
        // Pulled from rest with a limit of 0.14, a finger 0.10 down lowers the plunger by 0.10,
        // one 0.25 down stops it at 0.14, and one above its start leaves it at rest.
        float y = std::clamp(pointerY_ - startDragY_ + objectStartPosition_.y, restPosition_.y - maxMovementInY,
                             restPosition_.y);
        newPosition_ = {objectStartPosition_.x, y};
    } else {
        newPosition_ = restPosition_;
    }
    if (body) body->MovePosition(newPosition_);
}

}  // namespace minigames::pinball
