#pragma once

#include "engine/core/component.h"
#include "engine/core/vec.h"
#include "engine/physics/contact_listener.h"

namespace engine::physics {
class Rigidbody;
}

namespace minigames::marble_strike {

class MiniGame002Controller;

// The struck marble: a strike is applied as one impulse in the next physics step; once the
// marble has all but stopped (below 0.04 units per second) the shot is over and the controller
// resets it a tenth of a second later. A marble a missile hit reacts to nothing more.
class StrikeBall : public engine::Component {
public:
    static constexpr float REST_SPEED = 0.04f;

    engine::physics::Rigidbody* body = nullptr;
    MiniGame002Controller* levelController = nullptr;

    void Strike(engine::Vec2 forceVector);
    void OnMissileCollision() { hitMissile_ = true; }
    // One of the theme's three marble knocks at a random pitch, panned by where it is.
    void PlayHitSoundEffect(float volume);
    bool IsStrikeInProgress() const { return strikeInProgress_ || strike_; }
    bool HitMissile() const { return hitMissile_; }

    void FixedUpdate() override;

private:
    bool strike_ = false;
    bool strikeInProgress_ = false;
    bool hitMissile_ = false;
    engine::Vec2 strikeVector_;
};

// On the marble's body: knocks against the side and top walls, louder the faster it meets them.
class StrikeBallPhysics : public engine::Component, public engine::physics::ContactListener {
public:
    StrikeBall* strikeBall = nullptr;
    void OnCollisionEnter(const engine::physics::Collision& collision) override;
};

}  // namespace minigames::marble_strike
