#pragma once

#include "engine/core/component.h"
#include "engine/core/vec.h"
#include "engine/physics/contact_listener.h"

namespace engine::anim {
class ParticleSystem;
}
namespace engine::physics {
class Collider;
}

namespace minigames::pinball {

// A brick on a side wall of the table: the first marble that hits it breaks it (pebbles in
// the theme's material, a break sound) and is pushed sideways towards the middle of the table.
// Bricks score nothing and stay broken for the rest of the game.
class PinballBrick : public engine::Component, public engine::physics::ContactListener {
public:
    bool isOnLeftSide = true;
    float forceStrength = 0.09f;
    engine::anim::ParticleSystem* particles = nullptr;
    engine::Object* sprite = nullptr;
    engine::physics::Collider* collider2d = nullptr;

    bool IsBroken() const { return broken_; }
    engine::Vec2 GetForce() const { return force_; }

    void OnCollisionEnter(const engine::physics::Collision& collision) override;

protected:
    void Start() override;

private:
    bool broken_ = false;
    engine::Vec2 force_;
};

}  // namespace minigames::pinball
