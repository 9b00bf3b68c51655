/*
 * Turns a marble's touch into at most one report per reset: the trigger filters for marbles,
 * Collect checks the level state and latches collected_, and ResetCollectable opens the jewel
 * again.
 */
#include "level/parts/jewel.h"

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "level/parts/ball.h"
#include "level/parts/level_sounds.h"
#include "level/parts/level_events.h"

namespace level {

void Jewel::SetHidden(bool hidden) {
    if (scaleAnimator) scaleAnimator->SetBool("hide", hidden);
}

void Jewel::OnTriggerEnter(engine::physics::Collider& other) {
    // The collider may sit on a child of the marble, so the object of its body is tested as well.
    if (other.object().CompareTag(Ball::TAG) ||
        (other.attachedRigidbody() && other.attachedRigidbody()->object().CompareTag(Ball::TAG))) {
        Collect();
    }
}

void Jewel::Collect() {
    LevelEvents* state = LevelEvents::Of(runtime());
    // The flag is set before the report, so later contacts stop here; a touch while the machine
    // stands still leaves the jewel collectable.
    if (collected_ || !state || (!state->IsCurrentlyRunning() && !state->SceneIsMinigame())) return;
    collected_ = true;
    state->JewelCollected();
    SetHidden(true);
    PlaySoundEffect("jewelCollect", 0.5f, 1.0f, state->GetStereoPan(transform()));
    if (particles) particles->Play();
}

void Jewel::ResetCollectable() {
    collected_ = false;
    SetHidden(false);
}

void Jewel::Hide() {
    if (collected_) return;
    collected_ = true;
    SetHidden(true);
}

}  // namespace level
