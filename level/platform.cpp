/*
 * Slides the platform sideways by frameMovementX per physics step, from the moment Activate sets
 * the flag until its distance from startX reaches totalMovementX. The flag stays set after the
 * platform stops, so activating it again is silent until ResetPosition clears it.
 */
#include "level/platform.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/rigidbody.h"
#include "level/level_sounds.h"
#include "level/level_state.h"

namespace level {

void Platform::Start() {
    HaltedObject::Start();
    activated_ = false;
    newPosition_ = {};
}

void Platform::Activate() {
    if (!activated_) {
        LevelState* state = LevelState::GetCurrentLevelState();
        PlaySoundEffect("platformMove", 1.0f, RandomPitch(runtime()),
                        state ? state->GetStereoPan(transform()) : 0.0f);
    }
    activated_ = true;
}

void Platform::ResetPosition() {
    activated_ = false;
    HaltedObject::ResetPosition();
}

void Platform::FixedUpdate() {
    if (!activated_ || !body) return;
    engine::Vec2 p = body->position();
    // The distance is tested before the step, so the last step may overshoot: with a total of 0.5
    // and steps of 0.2 the platform ends 0.6 from startX.
    if (moveRight) {
        if (totalMovementX > p.x - startX)
            newPosition_ = {p.x + frameMovementX, p.y, 0.0f};
        else
            return;
    } else {
        if (totalMovementX > startX - p.x)
            newPosition_ = {p.x - frameMovementX, p.y, 0.0f};
        else
            return;
    }
    body->MovePosition(newPosition_.xy());
}

}  // namespace level
