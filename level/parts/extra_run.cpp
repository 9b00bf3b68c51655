/*
 * Lets a marble collect a coin once: the contact leads to Collect, which plays the effects and
 * then reports the coin to the level.
 */
#include "level/parts/extra_run.h"

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "level/parts/ball.h"
#include "level/parts/level_sounds.h"
#include "level/parts/level_events.h"

namespace level {

void ExtraRun::Awake() {
    collected_ = false;
    particles_ = GetComponent<engine::anim::ParticleSystem>();
}

void ExtraRun::OnTriggerEnter(engine::physics::Collider& other) {
    if (other.object().CompareTag(Ball::TAG) ||
        (other.attachedRigidbody() && other.attachedRigidbody()->object().CompareTag(Ball::TAG))) {
        Collect();
    }
}

void ExtraRun::Collect() {
    if (collected_) return;
    // Set before the effects and the report, so a second touch cannot count the coin twice.
    collected_ = true;
    if (particles_) particles_->Play();
    if (scaleToZero) scaleToZero->SetBool("go", true);
    LevelEvents* state = LevelEvents::Of(runtime());
    // Without a level state the coin is still collected and heard, centred, but not reported.
    PlaySoundEffect("coinCollect", 1.0f, 1.0f, state ? state->GetStereoPan(transform()) : 0.0f);
    if (state) state->CoinCollected(*this);
}

}  // namespace level
