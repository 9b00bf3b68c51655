/*
 * Moves a missile along with its leader and turns its first contact with a marble into an
 * explosion. FixedUpdate asks the body to move to the leader plus the offset and shows the
 * pictures on the first such move. Trigger and collision callbacks both go through Hit, which
 * finds the marble, calls Explode and reports to the level state. The collided_ flag ends it all:
 * once set, the missile no longer follows, shows itself or explodes again.
 */
#include "minigames/hub/missile.h"

#include "engine/anim/particle_system.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "level/parts/ball.h"
#include "level/rules/level_state.h"
#include "minigames/hub/minigame_effects.h"
#include "presentation/rotating_sprite.h"

namespace minigames {

void Missile::Awake() {
    collided_ = false;
    newPosition_ = {};
    spritesEnabled_ = false;
    ShowPictures(false);
}

void Missile::ShowPictures(bool shown) {
    if (sprite) sprite->object().SetActive(shown);
    if (innerFlame) innerFlame->SetActive(shown);
    if (outerFlame) outerFlame->SetActive(shown);
    if (rotatingSprite) rotatingSprite->SetDisplay(shown);
}

void Missile::SetLeader(engine::Transform* leader, engine::Vec2 leaderOffset) {
    // Held weakly, so a leader destroyed later reads as null and the missile simply stops
    // following. Passing null detaches it in the same way.
    leader_ = leader ? leader->object().Ref() : engine::WeakRef<engine::Object>();
    leaderOffset_ = leaderOffset;
}

void Missile::FixedUpdate() {
    engine::Object* leader = leader_.get();
    if (collided_ || !leader) return;
    newPosition_ = leader->transform().position().xy() + leaderOffset_;
    if (body) {
        body->MovePosition(newPosition_);
        body->MoveRotation(leader->transform().rotation());
    }
    // Shown only after the move was requested, so the missile is not seen waiting at the place
    // where it was created.
    if (!spritesEnabled_) {
        ShowPictures(true);
        spritesEnabled_ = true;
    }
}

void Missile::EnableSprites() {
    if (collided_ || spritesEnabled_) return;
    ShowPictures(true);
    spritesEnabled_ = true;
}

bool Missile::Explode() {
    if (collided_) return false;
    collided_ = true;
    // The collider and body go now although the object lives another second, so the burst can play
    // out while marbles no longer touch the missile. The pointers are cleared because the
    // components they name are being destroyed.
    if (missileCollider) object().DestroyComponent(missileCollider);
    if (body) object().DestroyComponent(body);
    missileCollider = nullptr;
    body = nullptr;
    ShowPictures(false);
    if (explosion) explosion->Play();
    Invoke(1.0f, [this] { object().Destroy(); });
    PlayAt("explosion", 1.0f, RandomPitch(runtime()), transform());
    return true;
}

void Missile::Hit(engine::Object& other) {
    engine::Object* marble = &other;
    // The collider that touched may sit on an untagged child of the marble, so the object owning
    // the nearest rigidbody up the hierarchy is tried instead.
    if (!marble->CompareTag(level::Ball::TAG)) {
        auto* owner = other.GetComponentInParent<engine::physics::Rigidbody>();
        marble = owner ? &owner->object() : nullptr;
    }
    if (!marble || !marble->CompareTag(level::Ball::TAG) || collided_) return;
    // Explodes before reporting, so the level state meets a missile whose HasCollided is already
    // true; its object is still alive for the call.
    Explode();
    if (level::LevelState* state = level::LevelState::Of(runtime())) {
        state->MissileCollision(object(), *marble);
    }
}

void Missile::OnTriggerEnter(engine::physics::Collider& other) {
    Hit(other.object());
}

void Missile::OnCollisionEnter(const engine::physics::Collision& collision) {
    Hit(collision.otherObject());
}

}  // namespace minigames
