#pragma once

#include "engine/core/component.h"
#include "engine/physics/contact_listener.h"

namespace engine::anim {
class ParticleSystem;
}

namespace minigames::pinball {

// A drum bumper: every marble that touches it scores a point and is kicked away from its
// centre in the marble's next physics step; it reacts once per physics step, however many of
// its halves were touched.
class PinballDrum : public engine::Component {
public:
    // Configured: the kick (N s) and the least y of the kick's direction times strength.
    float strength = 0.2f;
    float maxDownwardForce = -0.05f;
    engine::anim::ParticleSystem* particles = nullptr;
    // The struck look: shown for a moment after each hit.
    engine::Object* litSprite = nullptr;

    void BallHit(engine::Object& marble);
    int hits() const { return hits_; }

protected:
    void Update() override;
    void FixedUpdate() override { alreadyHitThisFrame_ = false; }

private:
    bool alreadyHitThisFrame_ = false;
    float litTimer_ = 0.0f;
    int hits_ = 0;
};

// One half of a drum's collider; passes the marbles it meets to its drum.
class PinballDrumHalf : public engine::Component, public engine::physics::ContactListener {
public:
    PinballDrum* drum = nullptr;
    void OnCollisionEnter(const engine::physics::Collision& collision) override;
};

}  // namespace minigames::pinball
