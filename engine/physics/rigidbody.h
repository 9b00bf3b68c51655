#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/vec.h"
#include "engine/physics/joint_link.h"

class b2Body;

namespace engine::physics {

class PhysicsWorld;
struct BodyRecord;

enum class BodyType {
    Static,     // never moves by itself; moved only by teleporting its object
    Dynamic,    // moved by gravity, forces and contacts
    Kinematic,  // moved by its velocity or MovePosition/MoveRotation; pushes dynamic bodies
};

// Bit flags of Rigidbody::constraints.
struct RigidbodyConstraints {
    static constexpr int NONE = 0;
    static constexpr int FREEZE_POSITION_X = 1;
    static constexpr int FREEZE_POSITION_Y = 2;
    static constexpr int FREEZE_POSITION = 3;
    static constexpr int FREEZE_ROTATION = 4;
    static constexpr int FREEZE_ALL = 7;
};

// A Box2D body that carries its object's transform. The body is created from the object's
// world pose when the component is first enabled (or when a collider below needs it), and after
// every physics step the body's pose is written back to the transform (position x/y and the
// angle about z; z, scale and the x/y angles are the object's own). Game code may set the
// transform at any time: the body is teleported there before the next step or query, keeping
// its velocity. Deactivating the object (or disabling this component) takes the body out of the
// simulation, keeping its pose and velocity; re-activating it puts it back. Destroying the
// component or its object destroys the body.
//
// Units: metres, kilograms, seconds; angles in degrees, angular velocity in degrees per second.
// Every setting may be set before the body exists; it is applied when the body is made.
class Rigidbody : public Component {
  public:
    Rigidbody();
    ~Rigidbody() override;

    BodyType bodyType() const { return bodyType_; }
    void SetBodyType(BodyType type);

    // Mass in kg. Derived from the colliders' densities unless pinned with SetMass(kg > 0);
    // SetMass(0) returns to the derived mass. Static and kinematic bodies answer 0.
    float mass() const;
    void SetMass(float kilograms);
    // Rotational inertia about the centre of mass, kg m².
    float inertia() const;

    // Centre of mass in the body's frame (metres, turning with the body; not scaled). Derived
    // from the shapes unless set; the inertia about it stays that of the shapes about their own
    // centre, so shifting it makes the body hang towards that side.
    Vec2 centerOfMass() const;
    void SetCenterOfMass(Vec2 local);
    void ResetCenterOfMass();
    Vec2 worldCenterOfMass() const;

    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // Damping per second: velocity is multiplied by 1 / (1 + dt * damping) every step.
    float linearDamping() const { return linearDamping_; }
    void SetLinearDamping(float damping);
    float angularDamping() const { return angularDamping_; }
    void SetAngularDamping(float damping);
    bool fixedRotation() const { return fixedRotation_; }
    void SetFixedRotation(bool fixed);
    // Continuous collision against other dynamic bodies (not only static ones). Costly: only
    // for fast small bodies that would otherwise pass through thin moving parts.
    bool isBullet() const { return bullet_; }
    void SetBullet(bool bullet);
    bool allowSleep() const { return allowSleep_; }
    void SetAllowSleep(bool allow);

    // RigidbodyConstraints flags. FREEZE_ALL holds a dynamic body exactly where it is (pose
    // kept bit for bit, velocity zero) and makes it immovable for the bodies that hit it;
    // clearing it releases the body from rest, awake. While frozen it meets only bodies that
    // move: Box2D lets neither kinematic nor static bodies touch static ones, so a frozen marble
    // resting in a static trigger reports nothing until released. On a kinematic body
    // FREEZE_ALL stops it and ignores MovePosition/MoveRotation and velocities until released.
    // Partial flags pin the body's origin to its current x or y (or both) and/or stop it
    // turning.
    int constraints() const { return constraints_; }
    void SetConstraints(int flags);
    bool isFrozen() const {
        return (constraints_ & RigidbodyConstraints::FREEZE_ALL) ==
               RigidbodyConstraints::FREEZE_ALL;
    }

    // Velocity of the centre of mass, m/s.
    Vec2 velocity() const;
    void SetVelocity(Vec2 metresPerSecond);
    // Degrees per second, counter-clockwise positive. Ignored while rotation is fixed or frozen.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // Velocity of the body's material at a world point.
    Vec2 GetPointVelocity(Vec2 worldPoint) const;

    // The body's pose (world metres, degrees). Reads see transform changes made since the last
    // step; the setters teleport the body and its transform at once.
    Vec2 position() const;
    float rotation() const;
    void SetPosition(Vec2 worldPosition);
    void SetRotation(float degrees);

    // Moves the body to the pose during the next physics step, with the velocity that takes it
    // there, so it carries and pushes what it touches (a sliding platform, a turning spinner).
    // Rotation takes the shorter way round. The body's own velocity is restored after that
    // step. Meant for kinematic bodies; on a dynamic body contacts may stop it short; a static
    // body ignores them (and drops any pending one when it becomes static).
    void MovePosition(Vec2 worldPosition);
    void MoveRotation(float degrees);

    // Forces (N) and torques (N m) act during the next step; impulses (N s) change the velocity
    // at once. "AtPosition" variants act at a world point and so also turn the body. All wake
    // the body; all are ignored unless the body is dynamic and not frozen.
    void AddForce(Vec2 force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint);
    void AddTorque(float torque);
    void AddImpulse(Vec2 impulse);
    void AddImpulseAtPosition(Vec2 impulse, Vec2 worldPoint);
    void AddAngularImpulse(float impulse);

    // Box2D puts resting bodies to sleep; any touch, force or setter wakes them.
    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }
    void WakeUp();
    void Sleep();

    // The Box2D body, for tools and benchmarks; null until the body exists.
    b2Body* box2dBody() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class PhysicsWorld;
    friend class Collider;
    friend class HingeJoint;

    bool RotationLocked() const {
        return fixedRotation_ || (constraints_ & RigidbodyConstraints::FREEZE_ROTATION) != 0;
    }
    // The record of this body, created on first need; null when no physics world can be had.
    BodyRecord* EnsureRecord();
    BodyRecord* record() const { return record_.get(); }
    b2Body* LiveBody() const;  // the body if it exists
    void ApplyType();
    void ApplyMassOverrides();
    void RebuildAxisJoint();
    void ReleaseAxisJoint();
    // Used by the world around each step.
    void BeginStepMoves(float seconds);
    void EndStepMoves();

    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<BodyRecord> record_;
    BodyType bodyType_ = BodyType::Dynamic;
    float mass_ = 0.0f;  // > 0 when pinned
    bool hasCenterOfMass_ = false;
    Vec2 centerOfMass_;
    float gravityScale_ = 1.0f;
    float linearDamping_ = 0.0f;
    float angularDamping_ = 0.05f;
    bool fixedRotation_ = false;
    bool bullet_ = false;
    bool allowSleep_ = true;
    int constraints_ = RigidbodyConstraints::NONE;
    Vec2 initialVelocity_;
    float initialAngularVelocity_ = 0.0f;  // degrees per second
    JointLink axisJoint_;                  // pins one or both axes for partial constraints

    bool hasMovePosition_ = false;
    Vec2 movePosition_;
    bool hasMoveRotation_ = false;
    float moveRotation_ = 0.0f;  // degrees
    bool moving_ = false;
    Vec2 velocityBeforeMove_;
    float angularVelocityBeforeMove_ = 0.0f;  // radians per second
};

}  // namespace engine::physics
