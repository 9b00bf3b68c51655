#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"
#include "engine/physics/contact_listener.h"

namespace engine::physics {
class Rigidbody;
}

namespace minigames {
class RollingSound;
}

namespace minigames::pinball {

class MiniGame008Controller;
class PinballDrum;

// A pinball marble: a real physics body (a bullet, so it never slips through a flipper that
// swings into it), nudged awake where it must not rest, kicked by the drum it touched in the
// next physics step, and sounding its hits with a short cool-down.
class Pinball : public engine::Component, public engine::physics::ContactListener {
public:
    static constexpr float SOUND_COOL_DOWN = 0.05f;

    // Configured.
    std::string color = "Chrome";
    engine::physics::Rigidbody* body = nullptr;
    RollingSound* rollingSoundEffect = nullptr;
    MiniGame008Controller* levelController = nullptr;

    void SetInUnsleepableArea(bool value) { inUnsleepableArea_ = value; }
    bool IsInUnsleepableArea() const { return inUnsleepableArea_; }
    // The drum kicks this marble in its next physics step.
    void HitDrum(PinballDrum& drum);
    void IncrementRollingStayCounter() { ++rollingStayCounter_; }
    void DecrementRollingStayCounter() { --rollingStayCounter_; }
    // An impulse of 1..2 x scale in a random direction on each axis.
    void Nudge(float scale);
    float RandomSign();

    void OnCollisionEnter(const engine::physics::Collision& collision) override;
    void OnCollisionExit(const engine::physics::Collision& collision) override;
    void OnTriggerEnter(engine::physics::Collider& other) override;
    void OnTriggerExit(engine::physics::Collider& other) override;

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    bool inUnsleepableArea_ = false;
    bool hitDrum_ = false;
    engine::WeakRef<PinballDrum> drum_;
    float soundEffectCoolDown_ = 0.0f;
    int rollingStayCounter_ = 0;
    // Eases to 1 while the marble touches something it rolls on, to 0 in flight.
    float rollingSoundCoolDownFactor_ = 1.0f;
    float maxVolume_ = 0.85f;
};

}  // namespace minigames::pinball
