/*
 * Breaks on the first contact with an object tagged Ball and ignores later ones; Start must have
 * set the push before that.
 */
#include "minigames/pinball/pinball_brick.h"

#include "engine/anim/particle_system.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "minigames/hub/minigame_effects.h"

namespace minigames::pinball {

void PinballBrick::Start() {
    // A left brick pushes towards +x, a right one towards -x.
    force_ = {isOnLeftSide ? forceStrength : -forceStrength, 0.0f};
}

void PinballBrick::OnCollisionEnter(const engine::physics::Collision& collision) {
    if (broken_ || !collision.otherObject().CompareTag("Ball")) return;
    broken_ = true;
    // Only the collider and the picture go; the object itself stays to play the particles and the
    // sound.
    if (collider2d) object().DestroyComponent(collider2d);
    collider2d = nullptr;
    if (sprite) sprite->SetActive(false);
    if (collision.otherRigidbody) collision.otherRigidbody->AddImpulse(force_);
    if (particles) particles->Play();
    const char* clip = runtime().random().Range(0, 2) == 0 ? "brickBreak1" : "brickBreak2";
    PlayAt(clip, 0.7f, RandomPitch(runtime()), transform());
}

}  // namespace minigames::pinball
