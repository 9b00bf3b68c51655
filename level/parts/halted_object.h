#pragma once

#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace engine::physics {
class Collider;
class Rigidbody;
}  // namespace engine::physics

namespace level {

// Base of every physics object of a level that stays frozen in its start position until a
// run starts (marbles, placed pieces, platforms, traps) and is put back there when the run is
// reset. The level state releases them all with Go() when a run starts.
class HaltedObject : public engine::Component {
public:
    // A horizontal drag handle keeps the object's x within [startXConstraints.x,
    // startXConstraints.y] (world units).
    bool useStartXConstraints = false;
    engine::Vec2 startXConstraints;

    // Start pose: world units and degrees about the view axis.
    float startX = 0.0f;
    float startY = 0.0f;
    float rotationZ = 0.0f;
    // Found when the scene starts; either may be null.
    engine::physics::Collider* objectCollider = nullptr;
    engine::physics::Rigidbody* body = nullptr;

    // Stores the current x and y as the start position (every drag step calls it).
    void SetCurrentPositionAsStartPosition();
    // Freezes the body completely (it holds still and starts the next run from rest), moves
    // the object to (startX, startY, 0) and turns it to rotationZ about the view axis, keeping
    // its x and y angles. Subclasses extend it.
    virtual void ResetPosition();
    // Removes every constraint from the body and wakes it.
    void Go();
    bool IsAwake() const;
    // Switches the collider on or off when there is one and its state differs.
    void EnableCollider(bool enabled);
    // Whether Start has recorded the start pose yet (pieces made during play start a frame
    // later).
    bool HasStarted() const { return started_; }

protected:
    // Records the start pose, finds the body and the collider, then ResetPosition().
    void Start() override;
    // Looks up the body and the collider if not known yet.
    void FindParts();

private:
    bool started_ = false;
};

}  // namespace level
