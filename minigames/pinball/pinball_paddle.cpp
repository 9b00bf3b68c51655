/*
 * Moves the swing by one fixed amount per physics step, up while the controller reports this side
 * down and back otherwise, then derives the body's angle and the lit picture's alpha from it.
 * Without a controller the flipper sinks to rest.
 */
#include "minigames/pinball/pinball_paddle.h"

#include <algorithm>

#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/pinball/mini_game_008_controller.h"
#include "minigames/pinball/pinball_tuning.h"

namespace minigames::pinball {

namespace t = tuning;

float PinballPaddle::BodyRotation() const {
    // A swing of 35 turns the left body to rest + 35 and the right one to rest - 35.
    return restRotation + (isLeftPaddle ? zRotation_ : -zRotation_);
}

void PinballPaddle::FixedUpdate() {
    bool pushed = levelController &&
                  (isLeftPaddle ? levelController->IsLeftPaddleDown() : levelController->IsRightPaddleDown());
    zRotation_ = std::clamp(zRotation_ + (pushed ? t::FLIPPER_STEP_DEGREES : -t::FLIPPER_STEP_DEGREES), 0.0f,
                            t::FLIPPER_SWING_DEGREES);
    if (secondSprite) secondSprite->SetAlpha(zRotation_ / t::FLIPPER_SWING_DEGREES);
    if (body) body->MoveRotation(BodyRotation());
}

}  // namespace minigames::pinball
