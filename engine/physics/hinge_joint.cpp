/*
 * Pins a point of this object's body to another body, or to the world's ground body, with a Box2D
 * revolute joint. The settings live in the component and outlast the joint: TryCreate builds it
 * from them and may be called again after a failure, Release destroys it, and Rebuild does both
 * when an anchor, the connected body or the collision flag changes. Limits and motor are changed
 * on the live joint instead. Angles are degrees in this interface and radians in Box2D.
 */
#include "engine/physics/hinge_joint.h"

#include <box2d/b2_body.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_world.h>

#include <algorithm>

#include "engine/core/object.h"
#include "engine/physics/b2_convert.h"
#include "engine/physics/body_record.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics {

namespace {

// The cast is unchecked and holds because TryCreate stores only revolute joints. Null stays null,
// which the callers test for.
b2RevoluteJoint* Revolute(b2Joint* joint) {
    return static_cast<b2RevoluteJoint*>(joint);
}

}  // namespace

HingeJoint::HingeJoint() {
    joint_.hinge = this;
}

HingeJoint::~HingeJoint() {
    if (world_ && registered_) {
        Release();
        world_->UnregisterHinge(*this);
    }
}

void HingeJoint::OnEnable() {
    world_ = &PhysicsWorld::Of(runtime());
    world_->RegisterHinge(*this);
    TryCreate();
}

void HingeJoint::OnDisable() {
    if (!world_) return;
    Release();
    world_->UnregisterHinge(*this);
}

void HingeJoint::OnDestroy() {}

bool HingeJoint::TryCreate() {
    if (joint_.joint) return true;
    if (!world_ || !registered_) return false;
    // Without the flag, an expired reference would look like no connected body and pin this one to
    // the ground.
    if (hasConnectedBody_ && !connectedBody_) return false;  // its body is gone
    Rigidbody* own = GetComponent<Rigidbody>();
    BodyRecord* recordB = own ? own->EnsureRecord() : nullptr;
    if (!recordB) return false;
    BodyRecord* recordA = nullptr;
    b2Body* bodyA = world_->groundBody();
    if (hasConnectedBody_) {
        Rigidbody* other = connectedBody_.get();
        if (!other || other == own || other->isDestroyed()) return false;
        recordA = other->EnsureRecord();
        if (!recordA) return false;
        bodyA = recordA->body;
    }
    b2Body* bodyB = recordB->body;

    Affine2 toB{};
    world_->ObjectToBody(object(), *recordB, toB);
    b2Vec2 localB = ToB2(toB.Apply(anchor_));
    b2Vec2 localA;
    Affine2 toA{};
    if (recordA) world_->ObjectToBody(*recordA->object, *recordA, toA);
    if (autoConfigure_) {
        // Picks the point of A that lies under the anchor right now, so the new joint starts
        // without a pull. With an unrotated ground body at the origin and this body unrotated at
        // (3, 2), localB (0, 1) gives (3, 3).
        localA = bodyA->GetLocalPoint(bodyB->GetWorldPoint(localB));
        connectedAnchor_ = recordA ? toA.Inverse().Apply(FromB2(localA)) : FromB2(localA);
    } else {
        localA = recordA ? ToB2(toA.Apply(connectedAnchor_)) : ToB2(connectedAnchor_);
    }

    b2RevoluteJointDef def;
    def.bodyA = bodyA;
    def.bodyB = bodyB;
    def.localAnchorA = localA;
    def.localAnchorB = localB;
    // With this body at 30 degrees and the other at 10 the joint reads 20, whatever the pose at
    // creation.
    def.referenceAngle = 0.0f;  // angles are this body's minus the connected one's
    def.enableLimit = useLimits_;
    def.lowerAngle = std::min(lowerAngle_, upperAngle_) * DEG_TO_RAD;
    def.upperAngle = std::max(lowerAngle_, upperAngle_) * DEG_TO_RAD;
    def.enableMotor = useMotor_;
    def.motorSpeed = motorSpeed_ * DEG_TO_RAD;
    def.maxMotorTorque = maxMotorTorque_;
    def.collideConnected = enableCollision_;
    // ContactTracker::SayGoodbye clears joint_.joint through this pointer when Box2D destroys the
    // joint along with a body, so joint_ must keep its address while the joint exists.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&joint_);
    joint_.joint = world_->box2dWorld().CreateJoint(&def);
    // Creating a joint does not wake bodies in Box2D; a sleeping one would not react to it.
    bodyB->SetAwake(true);
    return true;
}

void HingeJoint::Release() {
    if (joint_.joint && world_) world_->box2dWorld().DestroyJoint(joint_.joint);
    // Box2D calls SayGoodbye only for joints that go down with their body, so an explicit destroy
    // has to clear the pointer here.
    joint_.joint = nullptr;
}

void HingeJoint::Rebuild() {
    // While unregistered, changes are only stored; OnEnable builds the joint from them.
    if (!registered_) return;
    Release();
    TryCreate();
}

void HingeJoint::SetConnectedBody(Rigidbody* body) {
    hasConnectedBody_ = body != nullptr;
    connectedBody_ = body ? body->Ref<Rigidbody>() : WeakRef<Rigidbody>();
    Rebuild();
}

void HingeJoint::SetAnchor(Vec2 local) {
    anchor_ = local;
    Rebuild();
}

Vec2 HingeJoint::connectedAnchor() const {
    return connectedAnchor_;
}

void HingeJoint::SetConnectedAnchor(Vec2 point) {
    connectedAnchor_ = point;
    // Otherwise TryCreate would overwrite the point just given.
    autoConfigure_ = false;
    Rebuild();
}

void HingeJoint::SetAutoConfigureConnectedAnchor(bool automatic) {
    // Turning this off keeps the stored anchor; turning it on recomputes it from the current
    // poses.
    autoConfigure_ = automatic;
    Rebuild();
}

void HingeJoint::SetLimits(float lowerDegrees, float upperDegrees) {
    lowerAngle_ = lowerDegrees;
    upperAngle_ = upperDegrees;
    useLimits_ = true;
    if (auto* j = Revolute(joint_.joint)) {
        // Sorted because Box2D requires lower <= upper: SetLimits(45, -45) allows -45 to 45.
        j->SetLimits(std::min(lowerDegrees, upperDegrees) * DEG_TO_RAD,
                     std::max(lowerDegrees, upperDegrees) * DEG_TO_RAD);
        j->EnableLimit(true);
    }
}

void HingeJoint::SetUseLimits(bool use) {
    useLimits_ = use;
    if (auto* j = Revolute(joint_.joint)) j->EnableLimit(use);
}

void HingeJoint::SetMotor(float degreesPerSecond, float maxTorque) {
    motorSpeed_ = degreesPerSecond;
    maxMotorTorque_ = std::max(0.0f, maxTorque);
    useMotor_ = true;
    if (auto* j = Revolute(joint_.joint)) {
        j->SetMotorSpeed(motorSpeed_ * DEG_TO_RAD);
        j->SetMaxMotorTorque(maxMotorTorque_);
        j->EnableMotor(true);
    }
}

void HingeJoint::SetUseMotor(bool use) {
    useMotor_ = use;
    if (auto* j = Revolute(joint_.joint)) j->EnableMotor(use);
}

void HingeJoint::SetEnableCollision(bool enable) {
    if (enableCollision_ == enable) return;
    enableCollision_ = enable;
    // Box2D takes collideConnected from the definition only, so a change needs a new joint.
    Rebuild();
}

float HingeJoint::jointAngle() const {
    auto* j = Revolute(joint_.joint);
    // Without a joint this reads 0, the same as a joint at rest angle 0.
    return j ? j->GetJointAngle() * RAD_TO_DEG : 0.0f;
}

float HingeJoint::jointSpeed() const {
    auto* j = Revolute(joint_.joint);
    return j ? j->GetJointSpeed() * RAD_TO_DEG : 0.0f;
}

}  // namespace engine::physics
