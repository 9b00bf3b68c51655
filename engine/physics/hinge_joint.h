#pragma once

#include "engine/core/component.h"
#include "engine/core/vec.h"
#include "engine/core/weak_ref.h"
#include "engine/physics/joint_link.h"

namespace engine::physics {

class PhysicsWorld;
class Rigidbody;

// Pins the Rigidbody of its object to a connected body, or to the world, at an anchor about
// which it may turn: a rocking switch, a trap flap, a flipper.
//
// The anchor is a point in this object's local coordinates (scaled like its colliders). The
// connected anchor is a point in the connected object's local coordinates, or a world point
// when connected to the world; with autoConfigureConnectedAnchor (the default) it is taken
// from where the anchor is when the joint is made, and taken again whenever game code moves
// the body by its transform, so a dragged piece keeps its pivot under it.
//
// Angles are this body's rotation minus the connected body's (the world's is 0), in degrees:
// limits of (-20, 20) on a world-hinged switch keep its world rotation within 20 degrees either
// way, whatever pose it was built in. The motor drives that angle at a speed (degrees per
// second) with at most a torque (N m).
class HingeJoint : public Component {
  public:
    HingeJoint();
    ~HingeJoint() override;

    // Null connects to the world. A destroyed connected body leaves the joint inactive until
    // another is set.
    Rigidbody* connectedBody() const { return connectedBody_.get(); }
    void SetConnectedBody(Rigidbody* body);

    Vec2 anchor() const { return anchor_; }
    void SetAnchor(Vec2 local);
    Vec2 connectedAnchor() const;
    // Also turns autoConfigureConnectedAnchor off.
    void SetConnectedAnchor(Vec2 point);
    bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
    void SetAutoConfigureConnectedAnchor(bool automatic);

    bool useLimits() const { return useLimits_; }
    float lowerAngle() const { return lowerAngle_; }
    float upperAngle() const { return upperAngle_; }
    void SetLimits(float lowerDegrees, float upperDegrees);  // also turns useLimits on
    void SetUseLimits(bool use);

    bool useMotor() const { return useMotor_; }
    float motorSpeed() const { return motorSpeed_; }
    float maxMotorTorque() const { return maxMotorTorque_; }
    void SetMotor(float degreesPerSecond, float maxTorque);  // also turns useMotor on
    void SetUseMotor(bool use);

    // Whether the two joined bodies still collide with each other (off by default).
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool enable);

    // Current joint angle (degrees) and its rate (degrees per second); 0 while inactive.
    float jointAngle() const;
    float jointSpeed() const;
    // Whether a Box2D joint currently exists.
    bool isActive() const { return joint_.joint != nullptr; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class PhysicsWorld;

    // Makes the Box2D joint when both bodies exist; answers whether one exists afterwards.
    bool TryCreate();
    void Release();
    void Rebuild();

    PhysicsWorld* world_ = nullptr;
    JointLink joint_;
    bool registered_ = false;
    bool hasConnectedBody_ = false;
    WeakRef<Rigidbody> connectedBody_;
    Vec2 anchor_;
    Vec2 connectedAnchor_;
    bool autoConfigure_ = true;
    bool useLimits_ = false;
    float lowerAngle_ = 0.0f;
    float upperAngle_ = 0.0f;
    bool useMotor_ = false;
    float motorSpeed_ = 0.0f;
    float maxMotorTorque_ = 0.0f;
    bool enableCollision_ = false;
};

}  // namespace engine::physics
