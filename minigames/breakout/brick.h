#pragma once

#include "engine/core/component.h"

namespace engine::anim {
class ParticleSystem;
}
namespace engine::physics {
class Collider;
class Rigidbody;
}  // namespace engine::physics

namespace minigames::breakout {

class MiniGame003Controller;

// One brick of the grid. Breaking it hides it at once, takes its collider and body away, bursts
// pebbles (in the theme's material: a PebbleMaterialFollower beside it) with a break sound,
// tells the controller and removes the object 2 s later (once the pebbles have fallen).
class Brick : public engine::Component {
public:
    static constexpr const char* TAG = "Brick";

    // Configured.
    engine::Object* sprite = nullptr;
    engine::anim::ParticleSystem* particles = nullptr;
    engine::physics::Collider* boxCollider = nullptr;
    engine::physics::Rigidbody* body = nullptr;
    MiniGame003Controller* levelController = nullptr;

    // True when this call broke it.
    bool Break();
    bool IsBroken() const { return broken_; }

private:
    bool broken_ = false;
};

}  // namespace minigames::breakout
