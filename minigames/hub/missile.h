#pragma once

#include "engine/core/component.h"
#include "engine/core/vec.h"
#include "engine/core/weak_ref.h"
#include "engine/physics/contact_listener.h"

namespace engine {
class Transform;
}
namespace engine::anim {
class ParticleSystem;
}
namespace engine::physics {
class Collider;
class Rigidbody;
}  // namespace engine::physics
namespace engine::render {
class SpriteRenderer;
}
namespace presentation {
class RotatingSprite;
}

namespace minigames {

// A missile that rides along with a leader (a carrier the scene animates) and explodes on the
// first marble it touches. It is moved by physics moves of its kinematic body, never by
// setting its transform, so a marble meets it where the physics step put it. It stays
// invisible until its first move to the leader.
class Missile : public engine::Component, public engine::physics::ContactListener {
public:
    static constexpr const char* TAG = "Missile";

    // Configured.
    engine::render::SpriteRenderer* sprite = nullptr;
    engine::Object* innerFlame = nullptr;
    engine::Object* outerFlame = nullptr;
    // The light on the body, turned a quarter at a time as the missile turns; drawn while the
    // body picture is. May be null.
    presentation::RotatingSprite* rotatingSprite = nullptr;
    engine::physics::Collider* missileCollider = nullptr;
    engine::physics::Rigidbody* body = nullptr;
    // The explosion's burst (stands in for the theme's explosion object); may be null.
    engine::anim::ParticleSystem* explosion = nullptr;

    void SetMetaId(int value) { metaId_ = value; }
    int GetMetaId() const { return metaId_; }
    // The missile follows `leader` at `leaderOffset` (world units) from the next physics step.
    void SetLeader(engine::Transform* leader, engine::Vec2 leaderOffset);
    // True when this call made it explode: its collider and body go at once, its pictures
    // hide, the explosion plays with the theme's "explosion" sound, and the object goes 1 s
    // later. Every later call answers false.
    bool Explode();
    bool HasCollided() const { return collided_; }
    // Shows the pictures now: a missile moved by its owner instead of following a leader.
    void EnableSprites();
    bool SpritesEnabled() const { return spritesEnabled_; }
    engine::Vec2 GetNewPosition() const { return newPosition_; }

    void OnTriggerEnter(engine::physics::Collider& other) override;
    void OnCollisionEnter(const engine::physics::Collision& collision) override;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void Hit(engine::Object& other);
    void ShowPictures(bool shown);

    bool collided_ = false;
    engine::WeakRef<engine::Object> leader_;
    engine::Vec2 leaderOffset_;
    engine::Vec2 newPosition_;
    int metaId_ = 0;
    bool spritesEnabled_ = false;
};

}  // namespace minigames
