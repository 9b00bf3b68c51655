/*
 * Reports marbles that enter the region to the level state, and ignores other objects.
 */
#include "level/parts/off_screen.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "level/parts/ball.h"
#include "level/parts/level_events.h"

namespace level {

void OffScreen::OnTriggerEnter(engine::physics::Collider& other) {
    engine::Object* marble = &other.object();
    // When the collider's own object lacks the tag, its body's object is tried, and that one is
    // then reported.
    if (!marble->CompareTag(Ball::TAG) && other.attachedRigidbody())
        marble = &other.attachedRigidbody()->object();
    if (!marble->CompareTag(Ball::TAG)) return;
    if (LevelEvents* state = LevelEvents::Of(runtime())) state->OffScreenReached(*marble);
}

}  // namespace level
