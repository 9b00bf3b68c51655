/*
 * Steers the paddle in two stages: Update turns touches or keys into targetX_, and FixedUpdate
 * moves the body there in the physics step. Clearing controllable stops new input, but the body is
 * still sent to the last target.
 */
#include "minigames/breakout/paddle.h"

#include <algorithm>

#include "app/global_state.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "level/rules/level_state.h"
#include "minigames/hub/minigame_input.h"

namespace minigames::breakout {

void Paddle::Start() {
    HaltedObject::Start();
    // Starting from its own place keeps the paddle still until the first input.
    targetX_ = transform().position().x;
    // The paddle is steered from the start; it never waits for a run.
    Go();
}

void Paddle::SetTargetX(float x) {
    // Clamping the target itself means a key held at the edge builds up no overshoot to undo.
    targetX_ = std::clamp(x, minX, maxX);
}

void Paddle::Update() {
    app::GlobalState* g = app::GlobalState::instance;
    if (!controllable || (g && g->IsGameCurrentlyPaused())) return;
    level::LevelState* state = level::LevelState::Of(runtime());
    engine::render::Camera* camera = state ? state->GetMainCamera() : nullptr;
    for (const engine::input::Touch& touch : MinigameInput::Touches(runtime())) {
        if (touch.ended() || !camera || MinigameInput::OverUI(runtime(), touch)) continue;
        SetTargetX(camera->ScreenToWorldPoint(touch.position).x);
        // The first usable touch wins and the keys are skipped for this frame.
        return;
    }
    float step = keySpeed * runtime().time().deltaTime();
    if (MinigameInput::LeftHeld(runtime())) SetTargetX(targetX_ - step);
    if (MinigameInput::RightHeld(runtime())) SetTargetX(targetX_ + step);
}

void Paddle::FixedUpdate() {
    if (body) body->MovePosition({targetX_, startY});
}

}  // namespace minigames::breakout
