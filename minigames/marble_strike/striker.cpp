/*
 * Polls the controller each frame to decide whether the arm is up or down, then moves a 0 to 1
 * lift towards that state and places the picture from it.
 */
#include "minigames/marble_strike/striker.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "minigames/marble_strike/mini_game_002_controller.h"
#include "minigames/marble_strike/strike_ball.h"

namespace minigames::marble_strike {

void Striker::Start() {
    if (striker) restY_ = striker->transform().localPosition().y;
}

void Striker::Update() {
    if (controller) {
        StrikeBall* ball = controller->CurrentBall();
        if (!striking_ && ball && ball->IsStrikeInProgress()) StartStrike();
        // Tested after the start, so if both hold in one frame the arm ends up released.
        if (striking_ && controller->ControlsShown()) ResetStrike();
    }
    float dt = runtime().time().deltaTime();
    // The clamps hold the lift in [0, 1]. A 0.02 s frame raises it by 0.4 but lowers it by about
    // 0.07.
    lift_ = striking_ ? std::min(1.0f, lift_ + dt / SNAP_SECONDS) : std::max(0.0f, lift_ - dt / SINK_SECONDS);
    if (striker) {
        engine::Vec3 p = striker->transform().localPosition();
        // Built from the stored rest height, so the offset cannot pile up over frames.
        striker->transform().SetLocalPosition({p.x, restY_ + LIFT * lift_, p.z});
    }
}

}  // namespace minigames::marble_strike
