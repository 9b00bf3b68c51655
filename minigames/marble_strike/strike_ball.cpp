/*
 * Turns a requested strike into a single impulse, then watches the marble's speed until the shot
 * counts as over. Strike stores the vector and raises a flag that FixedUpdate consumes, so the
 * force goes in during a physics step. A missile hit stops that cycle for good. The collision
 * listener runs separately and calls back into the marble for its knock.
 */
#include "minigames/marble_strike/strike_ball.h"

#include <cmath>
#include <string>

#include "app/utilities.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "minigames/hub/minigame_effects.h"
#include "minigames/marble_strike/mini_game_002_controller.h"

namespace minigames::marble_strike {

void StrikeBall::Strike(engine::Vec2 forceVector) {
    strikeVector_ = forceVector;
    strike_ = true;
}

void StrikeBall::PlayHitSoundEffect(float volume) {
    static const char* clips[] = {"ballHit1", "ballHit2", "ballHit3"};
    const char* clip = clips[runtime().random().Range(0, 3)];
    PlayAt(clip, volume, RandomPitch(runtime()), transform());
}

void StrikeBall::FixedUpdate() {
    if (hitMissile_ || !body) return;
    if (strike_) {
        strike_ = false;
        body->AddImpulse(strikeVector_);
        strikeInProgress_ = true;
        // The rest test waits for the next step, so a marble that has barely begun to move does
        // not end its own shot.
        return;
    }
    if (!strikeInProgress_) return;
    engine::Vec2 v = body->velocity();
    if (std::sqrt(v.x * v.x + v.y * v.y) < REST_SPEED) {
        // Cleared before the timer is set, so one shot starts one reset timer.
        strikeInProgress_ = false;
        if (levelController) levelController->SetResetTimer(0.1f);
    }
}

void StrikeBallPhysics::OnCollisionEnter(const engine::physics::Collision& collision) {
    if (!strikeBall || !collision.otherCollider) return;
    const std::string& tag = collision.otherCollider->object().tag();
    if (tag != "Frame.Left" && tag != "Frame.Top" && tag != "Frame.Right") return;
    engine::Vec2 v = collision.relativeVelocity;
    float speed = std::sqrt(v.x * v.x + v.y * v.y);
    // Even the softest touch is heard: speed 0 maps to volume 0.4, speed 4 to 1.0.
    strikeBall->PlayHitSoundEffect(app::Utilities::MapFloat(speed, 0.0f, 4.0f, 0.4f, 1.0f));
}

}  // namespace minigames::marble_strike
