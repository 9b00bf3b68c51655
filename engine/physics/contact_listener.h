#pragma once

#include "engine/core/vec.h"

namespace engine {
class Object;
}

namespace engine::physics {

class Collider;
class Rigidbody;

// One point where two colliders touch, in world metres.
struct ContactPoint {
    Vec2 point;
    // Negative while the shapes overlap.
    float separation = 0.0f;
};

// What a listener learns about a contact between two solid colliders. Seen from the listener's
// side: collider is the one on (or under) the listener's object, otherCollider the one it
// touches. Pointers are valid for the duration of the call.
struct Collision {
    Collider* collider = nullptr;
    Collider* otherCollider = nullptr;
    // Null for a collider without a Rigidbody (it sits on a static body of its own).
    Rigidbody* rigidbody = nullptr;
    Rigidbody* otherRigidbody = nullptr;
    // Unit vector from the other collider towards this one: the way this side is pushed.
    Vec2 normal;
    // Metres per second: this body's velocity minus the other's at the first contact point.
    // On enter it is taken before the step resolves the impact, so its length is how hard the
    // two met; on stay and exit it is the velocity after the step.
    Vec2 relativeVelocity;
    int contactCount = 0;  // 0..2; 0 on exit when the shapes no longer overlap
    ContactPoint contacts[2];

    Object& object() const;
    Object& otherObject() const;
};

// Implemented by components that want to hear about contacts of their object's colliders:
//
//     class Goal : public engine::Component, public engine::physics::ContactListener {
//         void OnTriggerEnter(engine::physics::Collider& other) override;
//     };
//
// Events are gathered while Box2D steps and delivered after the step, so a handler may create,
// destroy, move, activate or deactivate anything. Every listener component of both objects
// hears an event (also of the Rigidbody's object when the collider sits on a child), whether
// or not the component is enabled; components already destroyed do not. Every Enter is
// followed by exactly one Exit: when the shapes part, or at once when a collider is disabled,
// deactivated or destroyed. Stay comes every step after the Enter step while they touch.
// Whether anyone listens is decided when an event happens: a listener added while a contact
// lasts hears its Stay and Exit only.
// "Collision" events concern two solid colliders, "Trigger" events pairs where at least one is a
// trigger.
class ContactListener {
  public:
    virtual ~ContactListener() = default;
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) { hearsNoCollisionStay_ = true; }
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) { hearsNoTriggerStay_ = true; }
    virtual void OnTriggerExit(Collider& /*other*/) {}

    // False once the listener has shown it has no Stay handler of that kind (the empty one
    // here ran): the contact tracker stops measuring Stay for it. So an override never calls
    // ContactListener::OnCollisionStay or ContactListener::OnTriggerStay itself.
    bool MayHearStay(bool trigger) const {
        return trigger ? !hearsNoTriggerStay_ : !hearsNoCollisionStay_;
    }

  private:
    bool hearsNoCollisionStay_ = false;
    bool hearsNoTriggerStay_ = false;
};

}  // namespace engine::physics
