/*
 * Reports a marble that enters this trigger to the current level state and ignores everything
 * else.
 */
#include "level/off_screen.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "level/ball.h"
#include "level/level_state.h"

namespace level {

void OffScreen::OnTriggerEnter(engine::physics::Collider& other) {
    engine::Object* marble = &other.object();
    // An untagged collider still counts when the body it is attached to carries the marble tag.
    if (!marble->CompareTag(Ball::TAG) && other.attachedRigidbody())
        marble = &other.attachedRigidbody()->object();
    if (!marble->CompareTag(Ball::TAG)) return;
    if (LevelState* state = LevelState::GetCurrentLevelState()) state->OffScreenReached(*marble);
}

}  // namespace level
